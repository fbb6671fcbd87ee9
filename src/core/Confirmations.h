#pragma once
// The confirmations before deletions, imports and changes, the check of
// required input and the report of a database error. The dialogs go through
// the user-interaction seam: the main text, an empty line and the
// explanation form the dialog's text.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace DateiverwaltungUa {
// "Soll" + what + " wirklich gelöscht werden?"; true for "Löschen".
bool ConfirmDelete(const QString &what);
// "Sollen " + what + "daten wirklich importiert werden?"; true for "Import".
bool ConfirmImport(const QString &what);
// Lists the empty ones of the controls (last first) and returns false after
// the user's "OK"; true without a dialog when every control is filled.
// Text fields, text areas and combo boxes count as empty with an empty text,
// list boxes with no rows; other kinds count as filled.
bool CheckEingabe(const QList<QWidget *> &controls, const QStringList &names);
// The names of the empty controls in the order CheckEingabe lists them.
QStringList leereEingaben(const QList<QWidget *> &controls, const QStringList &names);
// The dialog texts of the confirmations (for the tests and the dialogs).
QString confirmDeleteText(const QString &what);
QString confirmImportText(const QString &what);
} // namespace DateiverwaltungUa

namespace globalsModule {
// The question unchanged; true for "Ändern".
bool ConfirmAendern(const QString &question);
// "Datenbankfehler: " + code, an empty line and the message of the main
// database's last error. Neither resets the error nor rolls back.
void DisplayDatabaseError();
QString databaseErrorText();
} // namespace globalsModule
