#pragma once
// The program's own message box: the caller's text, title and button
// captions, the system message box's flag word (button set, icon, default
// button, help button) and its result numbers. ShowMsgDialog builds a
// TMsgDialog for one message, shows it modally and frees it; tests and other
// callers can also build a TMsgDialog themselves with BuildMessage.
#include "dialogs/msgboxflags.h"
#include "dialogs/msghelpevent.h"
#include "dialogs/msglabel.h"

#include <QDialog>
#include <QPointer>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace sorvak {

class TMsgDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog is modal over ownerWindow's window; the help button sends
    // its request to ownerWindow (to the application object when null).
    explicit TMsgDialog(QWidget *ownerWindow = nullptr);
    ~TMsgDialog() override;

    // Lays the dialog out for one message: picture and title, lines, buttons,
    // size and focus. Sounds the beep of the icon. Call once.
    void BuildMessage(const QString &text, const QString &title, quint32 flags, qint32 helpTopic, quint8 charset,
                      const QString &buttonCaptions);

    // Takes the next caption from a carriage-return separated list: the text
    // before the first CR (captions keeps the rest), or all of it.
    static QString TakeCaption(QString &captions);

    QWidget *OwnerWindow() const { return FOwnerWindow; }
    qint32 HelpTopic() const { return FHelpTopic; }
    // Kept for the caller; Qt's fonts draw every script from Unicode text,
    // so it selects nothing here.
    quint8 Charset() const { return FCharset; }
    // One label per line of the message, top to bottom.
    const std::vector<TMsgLabel *> &TextLines() const { return FTextLines; }
    // The buttons left to right (the help button last).
    const std::vector<QPushButton *> &Buttons() const { return FButtons; }
    // The result each button gives; 0 for the help button, which does not close.
    int ButtonResult(const QPushButton *button) const;

    // The lines of a message larger than the screen, wrapped and scrolled;
    // null for a message that fits.
    QScrollArea *TextArea = nullptr;

    // The four pictures, all at (11, 11), at most one shown.
    QLabel *ImgError = nullptr;
    QLabel *ImgWarning = nullptr;
    QLabel *ImgInfo = nullptr;
    QLabel *ImgQuestion = nullptr;

public slots:
    // Escape and the window's close box give IDCANCEL.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *MakeImage(const char *name, const QImage &image);
    QPushButton *AddButton(const QString &defaultCaption, int result, QString &captions);
    void HelpClick();
    // The largest client area that fits on the owner's screen with the frame.
    QSize RoomOnScreen() const;
    // Moves the lines into TextArea within room; returns the area's size.
    QSize ScrollText(QSize room);

    QPointer<QWidget> FOwnerWindow;
    qint32 FHelpTopic = 0;
    quint8 FCharset = 0;
    std::vector<TMsgLabel *> FTextLines;
    std::vector<QPushButton *> FButtons;
    std::vector<int> FResults;
};

// Builds, shows modally and frees a message dialog; returns the number of the
// button that closed it (IDCANCEL for Escape and the close box).
int ShowMsgDialog(QWidget *owner, const QString &text, const QString &title, quint32 flags, qint32 helpTopic,
                  quint8 charset, const QString &buttonCaptions);

// The dialog ShowMsgDialog is showing; nullptr outside a call.
TMsgDialog *CurrentMsgDialog();

} // namespace sorvak
