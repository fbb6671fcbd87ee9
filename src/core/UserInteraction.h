#pragma once
// The one seam through which logic talks to the user: messages, questions,
// confirmations, text input, file and folder choosers and print dialogs.
// The program installs QtUserInteraction; tests install a scripted double.
// No logic calls QMessageBox, QInputDialog or QFileDialog directly.

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

class UserInteraction {
public:
    enum class Icon { Information, Warning, Critical, Question };

    virtual ~UserInteraction() = default;

    // A modal message with one button ("OK").
    virtual void showMessage(const QString &text, const QString &title = QString(),
                             Icon icon = Icon::Information) = 0;
    // A modal question with the given buttons (German captions, left to
    // right as shown). Returns the index of the pressed button, or
    // cancelIndex when the window was closed otherwise.
    virtual int ask(const QString &text, const QStringList &buttons, int defaultIndex = 0,
                    int cancelIndex = -1, const QString &title = QString(),
                    Icon icon = Icon::Question) = 0;
    // A line of text; ok=false when cancelled.
    virtual QString askText(const QString &title, const QString &label, const QString &preset,
                            bool *ok, bool password = false) = 0;
    // File and folder choosers; the empty text when cancelled.
    virtual QString openFile(const QString &title, const QString &folder, const QString &filter) = 0;
    virtual QString saveFile(const QString &title, const QString &suggestedPath, const QString &filter) = 0;
    virtual QString chooseFolder(const QString &title, const QString &folder) = 0;
    // Print and page set-up dialogs; false when cancelled.
    virtual bool printDialog(QPrinter *printer) = 0;
    virtual bool pageSetupDialog(QPrinter *printer) = 0;
    // Opens a file with the system's default application.
    virtual bool openWithSystem(const QString &path) = 0;

    // Convenience: yes/no with German captions; true for "Ja".
    bool yesNo(const QString &text, const QString &title = QString());
};

// The installed implementation (never null once the program or a test has
// installed one; a silent fallback answers defaults otherwise).
UserInteraction &ui();
// Installs an implementation; ownership stays with the caller. nullptr
// restores the silent fallback.
void setUserInteraction(UserInteraction *impl);

class QtUserInteraction : public UserInteraction {
public:
    void showMessage(const QString &text, const QString &title, Icon icon) override;
    int ask(const QString &text, const QStringList &buttons, int defaultIndex, int cancelIndex,
            const QString &title, Icon icon) override;
    QString askText(const QString &title, const QString &label, const QString &preset, bool *ok,
                    bool password) override;
    QString openFile(const QString &title, const QString &folder, const QString &filter) override;
    QString saveFile(const QString &title, const QString &suggestedPath, const QString &filter) override;
    QString chooseFolder(const QString &title, const QString &folder) override;
    bool printDialog(QPrinter *printer) override;
    bool pageSetupDialog(QPrinter *printer) override;
    bool openWithSystem(const QString &path) override;
};
