#include "QUpgradeBiosDlg.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

double s_intervalScale = 1.0;

} // namespace

QUpgradeBiosDlg::QUpgradeBiosDlg(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setStyleSheet(QStringLiteral("background-image: url(:/background/dialog.png)"));

    // The final message must stay readable without blocking the GUI thread,
    // so closing is a timer of its own.
    m_closeTimer = new QTimer(this);
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &QDialog::reject);
}

QUpgradeBiosDlg::~QUpgradeBiosDlg()
{
    delete m_progressTimer;
}

void QUpgradeBiosDlg::setIntervalScale(double factor)
{
    s_intervalScale = factor;
}

int QUpgradeBiosDlg::scaled(int ms)
{
    return std::max(1, static_cast<int>(std::lround(ms * s_intervalScale)));
}

int QUpgradeBiosDlg::Initialize()
{
    if (!m_progressTimer) {
        m_progressTimer = new QTimer;
        connect(
            m_progressTimer, &QTimer::timeout, this, &QUpgradeBiosDlg::slot_SetUpgradeBiosProcessBarValue);
    }
    setModal(true);
    // No title-bar buttons, but still a dialog window: flags without a window
    // type would turn it into a plain child drawn inside its parent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    return 0;
}

int QUpgradeBiosDlg::start()
{
    // A close still pending from an earlier upgrade must not end this one.
    m_closeTimer->stop();
    show();
    if (m_progressTimer)
        m_progressTimer->start(scaled(kTickMs));
    return 0;
}

void QUpgradeBiosDlg::slot_SetUpgradeBiosProcessBarValue()
{
    ui.q_UpProcessBar->setValue(std::min(ui.q_UpProcessBar->value() + 10, 99));
}

int QUpgradeBiosDlg::upgradeCompleted(QString version)
{
    ui.q_UpProcessBar->setValue(100);
    finish(tr("BIOS Upgrade completed, current version: %1.").arg(version), kCompletedCloseMs);
    return 0;
}

int QUpgradeBiosDlg::upgradeFailed(QString text)
{
    finish(text, kFailedCloseMs);
    return 0;
}

void QUpgradeBiosDlg::finish(const QString &text, int closeAfterMs)
{
    if (m_progressTimer)
        m_progressTimer->stop();
    ui.q_lbBiosUpgradeInfo->setText(text);
    ui.q_lbBiosUpgradeInfo->repaint();
    m_closeTimer->start(scaled(closeAfterMs));
}
