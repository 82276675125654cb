#pragma once

#include "PrinterCatalogue.h"
#include "ui_tab_about.h"

#include <QFile>
#include <QModelIndex>
#include <QString>
#include <QTextStream>
#include <QWidget>

#include <memory>

class PrinterSettingStore;
class VexlorMessage;
struct ExportTable;

// The about page: software and hardware versions, the printer catalogue with
// the installed printer, the alarm log and the total printed length, with
// exports of the alarm log and of the diagnostic and user logs.
//
// The main window does not create it. A host constructs it with a parent,
// calls Initialize() once and connects the public slots to its own signals.
// The page keeps Printerlist.xml and alarmlog.txt of the application
// directory; the alarm log stays open for appending while the page lives.
class QAbout : public QWidget
{
    Q_OBJECT

public:
    explicit QAbout(QWidget *parent = nullptr);
    ~QAbout() override;

    // 0; 204 or 205 when the catalogue cannot be used (the rest of the page
    // is then not set up); otherwise the settings store's status.
    int Initialize();

signals:
    void signal_ErrorMessage(int nErrID, QString strObject, QString errLocation);

public slots:
    void slot_FreshPrinterCharact(bool bSetup);
    void slot_UpdateTotalPrintedLength(double dMetres);
    void slot_ShowPeripheralsInfo(QString strVersion);
    void slot_InchAndMMChanged();
    // Logs the alarm and shows it; the line breaks of text become TABs.
    void slot_AlarmInfo(QString &text);

    // Connected by Initialize to the page's own list and buttons.
    void slot_ChoicePrinter(const QModelIndex &index);
    void slot_SetupPrinter();
    void slot_LogExport();
    bool slot_ErrLogsExport();
    void slot_ClearErrLogs();

private:
    int loadCatalogue();
    void setUpAlarmTable();
    QString alarmLogHeader() const;
    void loadAlarmLog();
    void closeAlarmLog();
    void writeAlarmLine(const QString &line);
    ExportTable alarmExportTable(bool *readable) const;
    bool exportAlarmsAsText();
    void askToOpen(const QString &path, bool success);
    void showTotalPrintedLength(int decimals);
    int messageBox(const QString &title, const QString &text);

    Ui_tab_about ui;
    std::unique_ptr<VexlorMessage> m_pMessage;
    PrinterSettingStore *m_pSettingStore = nullptr;
    PrinterCatalogue m_catalogue; // the document, all printers, the installed one, the count
    int m_nChosenRow = -1;
    int m_nUnit = 0; // 1: feet
    int m_nAlarmCount = 0;
    QFile m_alarmFile;
    QTextStream m_alarmStream;
};
