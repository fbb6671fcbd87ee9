#pragma once
// The list end texts: the free texts kept under a keyword in
// "Listen_Vorlagen/Zusatztexte.txt" of the program home, one entry per line
// as «(keyword)text», later lines of a text on further lines. The table the
// print window holds while open, the rows of its two choice lists, the
// overview, saving one text and loading a set from another file.

#include <QList>
#include <QString>
#include <QStringList>

namespace Drucken {

class Endtexte {
public:
    struct Zeile {
        QString stichwort;
        QString text;
    };

    Endtexte(); // five empty rows, empty lists

    // The file in the program home; the folder is created when missing.
    static QString datei();

    // Loads the saved texts when the file exists (nothing changes otherwise).
    void laden();
    // Loads the entries of a file into table, lists and overview. False when
    // it could not be read (message shown).
    bool lesen(const QString &file);
    // A set of texts from a file the user chose: refused (message) for
    // word-processor files; "Zusatztexte.txt" is not touched.
    bool ladenAus(const QString &file);
    // Saves text under the row named by the choice text («n:keyword»), writes
    // the file and loads it again. False (message shown, file unchanged)
    // when the row does not exist, the text or keyword does not fit the
    // format, or the file could not be written.
    bool sichern(const QString &auswahl, QString text);
    // Writes the table to file, replacing it only once it is complete.
    bool schreiben(const QString &file, QString *fehler = nullptr) const;

    const QList<Zeile> &zeilen() const { return m_zeilen; }
    // Rows of both choice lists: the keywords, then three free numbers «n:».
    const QStringList &liste() const { return m_liste; }
    // The row selected after a load (the first free one); -1 before.
    int auswahl() const { return m_auswahl; }
    // The text a choice list row shows in its text area.
    QString textZu(int row) const;
    // The overview ("Zusatztexte").
    const QString &uebersicht() const { return m_uebersicht; }

private:
    QList<Zeile> m_zeilen;
    QStringList m_liste;
    QString m_uebersicht;
    int m_auswahl = -1;
};

} // namespace Drucken
