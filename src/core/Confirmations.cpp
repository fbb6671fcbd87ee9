#include "core/Confirmations.h"

#include "core/UserInteraction.h"
#include "core/globalsModule.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const QString kExplanation = QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden.");
const QString kAbbruch = QStringLiteral("Abbruch");

// Action button first (default, Return), cancel button second (Escape).
bool confirm(const QString &text, const QString &action)
{
    const QStringList buttons{action, kAbbruch};
    const int pressed = ui().ask(text, buttons, 0, 1);
    return buttons.value(pressed) == action;
}

bool isEmptyControl(QWidget *w)
{
    if (!w)
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text().isEmpty();
    if (auto *e = qobject_cast<QTextEdit *>(w))
        return e->toPlainText().isEmpty();
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return e->toPlainText().isEmpty();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText().isEmpty();
    if (auto *l = qobject_cast<QListWidget *>(w))
        return l->count() == 0;
    if (auto *v = qobject_cast<QAbstractItemView *>(w))
        return !v->model() || v->model()->rowCount(v->rootIndex()) == 0;
    return false;
}

} // namespace

namespace DateiverwaltungUa {

QString confirmDeleteText(const QString &what)
{
    return QStringLiteral("Soll") + what + QStringLiteral(" wirklich gelöscht werden?\n\n") + kExplanation;
}

QString confirmImportText(const QString &what)
{
    return QStringLiteral("Sollen ") + what + QStringLiteral("daten wirklich importiert werden?\n\n") + kExplanation;
}

bool ConfirmDelete(const QString &what)
{
    return confirm(confirmDeleteText(what), QStringLiteral("Löschen"));
}

bool ConfirmImport(const QString &what)
{
    return confirm(confirmImportText(what), QStringLiteral("Import"));
}

QStringList leereEingaben(const QList<QWidget *> &controls, const QStringList &names)
{
    QStringList out;
    for (int i = controls.size() - 1; i >= 0; --i)
        if (isEmptyControl(controls.at(i)))
            out << names.value(i);
    return out;
}

bool CheckEingabe(const QList<QWidget *> &controls, const QStringList &names)
{
    const QStringList leer = leereEingaben(controls, names);
    if (leer.isEmpty())
        return true;
    QString text = QStringLiteral("Es fehlen notwendige Eingaben\n\nEine Eingabe ist erforderlich bei: ");
    for (const QString &n : leer)
        text += QStringLiteral("\n     - ") + n;
    ui().ask(text, {QStringLiteral("OK")}, 0, 0);
    return false;
}

} // namespace DateiverwaltungUa

namespace globalsModule {

bool ConfirmAendern(const QString &question)
{
    return confirm(question, QStringLiteral("Ändern"));
}

QString databaseErrorText()
{
    const int code = WaboDb ? WaboDb->errorCode() : 0;
    const QString message = WaboDb ? WaboDb->errorMessage() : QString();
    return QStringLiteral("Datenbankfehler: ") + QString::number(code) + QStringLiteral("\n\n") + message;
}

void DisplayDatabaseError()
{
    ui().showMessage(databaseErrorText(), QString(), UserInteraction::Icon::Critical);
}

} // namespace globalsModule
