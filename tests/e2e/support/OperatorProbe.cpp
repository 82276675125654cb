// Plays the operator and the window manager inside the real executable, for
// tests that must see the whole process: loaded with LD_PRELOAD, it starts
// with the application object and works through the steps of KDVEXLOR_PROBE
// (separated by ';'), each once its condition holds, through widgets only:
//   online          the main window shows the printer "On line"
//   check=ROW       checks a row of the job table
//   click=NAME      clicks the visible, enabled button of that object name
//   progress=N      a job's progress column reaches N %
//   close           closes the main window as a window manager does
//   answer=N        answers the next message box: 1 Yes, 2 No
//   invoke=CLASS.SLOT  calls a slot of the main window's object of that class
//   message=TEXT    the main window's message log shows TEXT (its line breaks read as spaces)
// The media-height dialog is confirmed whenever it shows. Every step done,
// and every question answered, is reported on standard error as "probe: ...".
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStringList>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

constexpr int kPollMs = 20;
constexpr int kProgressColumn = 5;

void report(const QString &text)
{
    std::fprintf(stderr, "probe: %s\n", qUtf8Printable(text));
    std::fflush(stderr);
}

QWidget *visibleWindowOfClass(const char *className)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    return nullptr;
}

QMainWindow *mainWindow()
{
    return qobject_cast<QMainWindow *>(visibleWindowOfClass("QMainWindow"));
}

bool clickButton(QWidget *window, const QString &name)
{
    auto *button = window ? window->findChild<QAbstractButton *>(name) : nullptr;
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

int highestProgress(QMainWindow *window)
{
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("q_tabWidtPrtFilesList"));
    int highest = -1;
    for (int row = 0; table && row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, kProgressColumn);
        QString text = item ? item->text() : QString();
        if (text.endsWith(QLatin1Char('%')))
            highest = qMax(highest, int(text.chopped(1).toDouble()));
    }
    return highest;
}

class Probe : public QObject
{
public:
    Probe(const QString &script, QObject *parent)
        : QObject(parent)
        , m_steps(script.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    {
        connect(&m_timer, &QTimer::timeout, this, &Probe::poll);
        m_timer.start(kPollMs);
    }

private:
    void poll()
    {
        clickButton(visibleWindowOfClass("QHeightSystem"), QStringLiteral("Btn_StartPrint"));
        if (m_steps.isEmpty() || m_busy)
            return;
        // A step may run a modal loop (the height dialog, a question): it
        // runs outside this timer's handler, so that the timer goes on.
        m_busy = true;
        QMetaObject::invokeMethod(this, &Probe::runFirstStep, Qt::QueuedConnection);
    }

    void runFirstStep()
    {
        const QString step = m_steps.constFirst();
        if (runStep(step.section(QLatin1Char('='), 0, 0), step.section(QLatin1Char('='), 1))) {
            m_steps.removeFirst();
            report(step);
        }
        m_busy = false;
    }

    bool runStep(const QString &name, const QString &argument)
    {
        if (name == QLatin1String("answer"))
            return answer(argument.toInt());
        QMainWindow *window = mainWindow();
        if (!window)
            return false;
        if (name == QLatin1String("online")) {
            auto *label = window->findChild<QLabel *>(QStringLiteral("q_lbStatusOnOff"));
            return label && label->text() == QLatin1String("On line");
        }
        if (name == QLatin1String("check")) {
            auto *table = window->findChild<QTableWidget *>(QStringLiteral("q_tabWidtPrtFilesList"));
            QTableWidgetItem *item = table ? table->item(argument.toInt(), 0) : nullptr;
            if (item)
                item->setCheckState(Qt::Checked);
            return item;
        }
        if (name == QLatin1String("click"))
            return clickButton(window, argument);
        if (name == QLatin1String("progress"))
            return highestProgress(window) >= argument.toInt();
        if (name == QLatin1String("close")) {
            // What the platform does when the window manager's close is
            // pressed: a close event to the window, which the widget may refuse.
            QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
            return true;
        }
        if (name == QLatin1String("message")) {
            auto *log = window->findChild<QTextEdit *>(QStringLiteral("q_textMessage"));
            return log && log->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')).contains(argument);
        }
        if (name == QLatin1String("invoke"))
            return invoke(
                window, argument.section(QLatin1Char('.'), 0, 0), argument.section(QLatin1Char('.'), 1));
        report(QStringLiteral("unknown step ") + name);
        return false;
    }

    static bool answer(int button)
    {
        QWidget *box = visibleWindowOfClass("VexlorMessage");
        if (!box)
            return false;
        auto *text = box->findChild<QLabel *>(QStringLiteral("q_lbmessage"));
        report(QStringLiteral("question: %1 | %2")
                   .arg(box->windowTitle(),
                       text ? text->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString()));
        return clickButton(box, button == 1 ? QStringLiteral("q_btnYes") : QStringLiteral("q_btnNo"));
    }

    static bool invoke(QMainWindow *window, const QString &className, const QString &slot)
    {
        for (QObject *object : window->findChildren<QObject *>())
            if (object->inherits(qPrintable(className)))
                return QMetaObject::invokeMethod(object, qPrintable(slot));
        return false;
    }

    QStringList m_steps;
    QTimer m_timer;
    bool m_busy = false;
};

void startProbe()
{
    const QString script = qEnvironmentVariable("KDVEXLOR_PROBE");
    if (script.isEmpty())
        return;
    // Started from the event loop: the application is still being built here.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [script] { new Probe(script, QCoreApplication::instance()); },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
