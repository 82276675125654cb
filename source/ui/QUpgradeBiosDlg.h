#pragma once

#include "ui_BiosUpgradeDialog.h"

#include <QDialog>
#include <QString>

class QTimer;

// Shown while the printer updates its firmware. The printer reports no
// progress, so the bar creeps forward on a timer until the job page reports
// completion or failure; the final message then stays on screen for a few
// seconds before the dialog closes by itself.
class QUpgradeBiosDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 4000;
    static constexpr int kCompletedCloseMs = 3000;
    static constexpr int kFailedCloseMs = 5000;

    explicit QUpgradeBiosDlg(QWidget *parent);
    ~QUpgradeBiosDlg() override;

    int Initialize();
    int start();
    int upgradeCompleted(QString version);
    int upgradeFailed(QString text);

    // Lets a test run the dialog's seconds-long intervals faster; every
    // interval is multiplied by factor (1 in the program).
    static void setIntervalScale(double factor);

public slots:
    void slot_SetUpgradeBiosProcessBarValue();

private:
    static int scaled(int ms);
    void finish(const QString &text, int closeAfterMs);

    Ui_BiosUpgradeDialog ui;
    QTimer *m_progressTimer = nullptr;
    QTimer *m_closeTimer = nullptr;
};
