#pragma once

#include "ui_tab_EstimatedInk.h"

#include <QString>
#include <QWidget>

class PrinterSettingStore;
struct _PRNFILE_INFO;

// The estimated-ink window: the checked jobs with the length of image each
// will print, and the estimated ink per channel (C, M, Y, K, Or, R, B, Lk).
// The job page fills and shows it on request.
class ShowEstimatedInk : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kChannels = 8;

    explicit ShowEstimatedInk(QWidget *parent = nullptr);
    ~ShowEstimatedInk() override;

    int Init();
    // Empties the table and titles the length column in the display unit.
    void clearRows();
    void addRow(_PRNFILE_INFO *job, int row);
    void setInkValue(int index, QString text);

    // The job's estimated ink in millilitres per channel of this window, for
    // the length it prints. False when the job's ink was not counted in full
    // (no preview render yet, the printer's drop sizes unknown, a read that
    // failed) or its length is unknown.
    static bool jobInkMl(const _PRNFILE_INFO &job, double (&ml)[kChannels]);

private:
    Ui_tab_EstimatedInk ui;
    PrinterSettingStore *m_pSettingStore = nullptr;
};
