#pragma once
// Test double of the user-interaction seam: answers from a script and keeps
// a log of everything the program showed or asked.

#include "core/UserInteraction.h"

#include <QQueue>
#include <QStringList>
#include <QVariant>

class ScriptedUserInteraction : public UserInteraction {
public:
    struct Entry {
        QString kind;      // "message", "ask", "text", "open", "save", "folder", "print", "pagesetup", "system"
        QString text;      // the message / question / title
        QStringList buttons;
        QString title;
    };

    ScriptedUserInteraction() { setUserInteraction(this); }
    ~ScriptedUserInteraction() override { setUserInteraction(nullptr); }

    // Answers, taken in order: an int for ask() (button index), a QString for
    // askText/openFile/saveFile/chooseFolder, a bool for print dialogs.
    // A missing answer gives the default (ask: defaultIndex; others: cancel).
    QQueue<QVariant> answers;
    QList<Entry> log;

    void answer(const QVariant &v) { answers.enqueue(v); }
    // Answers ask() by the caption of the button to press.
    void answerButton(const QString &caption) { answers.enqueue(QVariant(QStringLiteral("button:") + caption)); }

    QStringList messages() const;          // texts of showMessage calls
    QStringList questions() const;         // texts of ask calls
    QString lastMessage() const;
    bool saw(const QString &fragment) const; // any logged text contains it
    void clear() { log.clear(); answers.clear(); }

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

private:
    QString nextText(bool *had);
};
