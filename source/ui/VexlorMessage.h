#pragma once

#include "ui_Message.h"

#include <QDialog>
#include <QString>

// The program's own modal message box: a title, a text and none, one or two
// buttons. exec() returns 1 for Yes, 2 for No and 0 when the box was closed
// from the window frame.
class VexlorMessage : public QDialog
{
    Q_OBJECT

public:
    enum Result { Closed = 0, Yes = 1, No = 2 };

    VexlorMessage();

    // buttons: 0 none, 1 Yes only, 2 Yes and No; other values leave them.
    void setMessage(QString title, QString text, int buttons);
    void setYesText(QString text);

    int exec() override;

    // Lets a test answer the next questions without a person: each exec()
    // still runs the real modal loop, then takes the next queued answer by
    // pressing the answer's button (or closing the box for 0).
    static void setNextAnswer(int result);
    static void clearNextAnswers();
    static int pendingAnswerCount();
    // Title and text of the box most recently run, for tests.
    static QString lastTitle();
    static QString lastText();

public slots:
    void slot_Yes();
    void slot_No();

private:
    void answer(int result);

    Ui_Message ui;
};
