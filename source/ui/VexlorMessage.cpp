#include "VexlorMessage.h"

#include <QQueue>
#include <QTimer>

namespace {

QQueue<int> &nextAnswers()
{
    static QQueue<int> answers;
    return answers;
}

QString &lastShownTitle()
{
    static QString title;
    return title;
}

QString &lastShownText()
{
    static QString text;
    return text;
}

} // namespace

VexlorMessage::VexlorMessage()
    : QDialog(nullptr)
{
    ui.setupUi(this);
    // The messages name files and repeat what the operator typed: shown as
    // written, never read as markup.
    ui.q_lbmessage->setTextFormat(Qt::PlainText);
    connect(ui.q_btnYes, &QPushButton::clicked, this, &VexlorMessage::slot_Yes);
    connect(ui.q_btnNo, &QPushButton::clicked, this, &VexlorMessage::slot_No);
}

void VexlorMessage::setMessage(QString title, QString text, int buttons)
{
    setWindowTitle(title);
    ui.q_lbmessage->setText(text);
    switch (buttons) {
    case 0:
        ui.q_btnYes->hide();
        ui.q_btnNo->hide();
        break;
    case 1:
        ui.q_btnYes->show();
        ui.q_btnNo->hide();
        break;
    case 2:
        ui.q_btnYes->show();
        ui.q_btnNo->show();
        break;
    default:
        break;
    }
}

void VexlorMessage::setYesText(QString text)
{
    ui.q_btnYes->setText(text);
}

int VexlorMessage::exec()
{
    lastShownTitle() = windowTitle();
    lastShownText() = ui.q_lbmessage->text();
    if (!nextAnswers().isEmpty()) {
        const int result = nextAnswers().dequeue();
        QTimer::singleShot(0, this, [this, result] { answer(result); });
    }
    return QDialog::exec();
}

void VexlorMessage::answer(int result)
{
    // Answer the way a person could: through a button that is shown, or the
    // window frame. A queued answer for a hidden button closes the box, so a
    // test notices that its question offered no such choice.
    QPushButton *button = result == Yes ? ui.q_btnYes : result == No ? ui.q_btnNo : nullptr;
    if (button && !button->isHidden())
        button->click();
    else
        close();
}

void VexlorMessage::slot_Yes()
{
    done(Yes);
}

void VexlorMessage::slot_No()
{
    done(No);
}

void VexlorMessage::setNextAnswer(int result)
{
    nextAnswers().enqueue(result);
}

void VexlorMessage::clearNextAnswers()
{
    nextAnswers().clear();
}

int VexlorMessage::pendingAnswerCount()
{
    return nextAnswers().size();
}

QString VexlorMessage::lastTitle()
{
    return lastShownTitle();
}

QString VexlorMessage::lastText()
{
    return lastShownText();
}
