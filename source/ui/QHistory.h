#pragma once

#include "ui_History.h"

#include <QDialog>
#include <QList>
#include <QString>

class PrinterSettingStore;
struct ExportTable;
struct _PRNFILE_INFO;

// The print-history dialog: the finished jobs, newest first, with their
// printed length in metres or feet. Checked jobs can be put back into the
// job list, the history can be cleared, and the table can be exported to a
// workbook (or, where no workbook can be made, to a text file).
class QHistory : public QDialog
{
    Q_OBJECT

public:
    QHistory();
    ~QHistory() override;

public slots:
    void Init(QList<_PRNFILE_INFO> *pFinishedList);
    void DeInit();
    void slot_Activate();
    void slot_Clear();
    void slot_Export();
    // The first count jobs of the finished list are gone: their rows, the
    // oldest at the bottom, go too, so every other row still names its job.
    void slot_FinishedJobsArchived(int nCount);

signals:
    void signal_ActivateFinishedPrnFile(int nIndex);
    // Belongs to the hidden Delete button; not emitted.
    void signal_DeleteFinishedPrnFile(int nIndex);
    void signal_ClearFinishedPrnFiles();

private:
    void fillTable(const QList<_PRNFILE_INFO> &finished);
    ExportTable exportTable() const;
    bool exportAsText(const QString &workbookPath, const ExportTable &table);
    void askToOpen(const QString &path);
    void reportFailure(const QString &path, const QString &reason);
    int showMessage(
        const QString &title, const QString &text, int buttons, const QString &yesText = QString());

    Ui_History ui;
    qint32 m_nRowCount = 0;
    qint32 m_nUnit = 0; // 1: feet
    PrinterSettingStore *m_pSettingStore = nullptr;
};
