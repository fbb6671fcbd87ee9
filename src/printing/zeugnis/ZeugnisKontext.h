#pragma once
// The values of one student's report that the print window sets before the
// subject rows are drawn and that the grade cells, the remark block and the
// closing texts read. The print window and the report frame fill it; the
// collector (ZeugnisNotenerfassen) sets the company learning task and the
// practice-oriented exam; NoteAufbereiten sets ZieldiffPlus.

#include <QList>
#include <QString>
#include <QStringList>

namespace Drucken
{

struct ZeugnisKontext {
    // Per student, set by the report frame before the subject rows.
    bool Zieldiff = false;     // target-different student (Schueler.Status "2")
    bool GNote = false;        // all grades given at level G (Schueler.BLA "G")
    bool ZieldiffPlus = false; // a regular grade of a target-different student was printed
    bool PrftgESA = false;     // took an ESA exam without reaching the ESA: ESA categories shown
    bool PrftgMSA = false;     // took the Gymnasium's MSA exam and reached the MSA

    // Switches of the print window.
    bool Tendenz = true;    // "Zensuren mit Tendenz"
    bool Spalte2 = false;   // "1-spaltig"
    bool Spalte21 = false;  // "2-spaltig"
    bool Spalte212 = false; // "nur einspaltig" (leaving certificates)
    bool Spalte211 = false; // "zweispaltig" (leaving certificates)

    // Absences and signatures (report frame).
    bool OhneVers = false;  // "ohne Versäumnisse": blank absence form
    bool Fehlz = false;     // "Fehlz. 1.+2. Hj": absences of the whole year
    QString FZab;           // "Druck unentsch. Fehlstunden ab:"
    int TabPanel1 = 0;      // the tab in use; 3 is "Abgang"
    QString Unterschrift = QStringLiteral("Schulleitung"); // signer's title, tab "Zeugnisse"
    QString Unterschrift1 = QStringLiteral("Schulleiter"); // signer's title, tab "Abgang"
    QString SLName, SLName1;   // signer's name on copies
    QString TutName, TutName1; // class teacher's name on copies, when given
    bool BemEntw = true;       // "leere Felder entwerten": empty remarks crossed out
    bool Uebergang = false;    // "Übergangszeugnis"
    bool JahrZeugn = false;    // "Jahreszeugnis"
    QString SchKlasse;         // class of the student whose head was drawn last
    bool KompBogen = false;    // "+ Hinw.: Anlage Kompetenzbogen"
    bool schulwechsel = false;  // Gymnasium 6/2: the prognosis is "STS"
    bool Wiederholung6 = false; // Gymnasium 6/2: the prognosis begins with "W"

    // The report tab's choices that the report documents read (print window).
    QString KlasseStufe;     // "9/2", "10/1": class level and half-year; empty: the working stage
    bool duplex = true;      // "Duplexdr.": both pages with a page break between them
    int Seite = 0;           // without duplex: 0 "Seite 1", 1 "S.2"
    bool Sonderp = false;    // "Sonderpäd. Förderungsbedarf (Berichtszeugnis)"
    bool CheckKomp = false;  // grade overview sheet: "Kompet."
    bool CheckKomp1 = false; // "Lernentw."
    bool CheckKomp2 = false; // "Bemerk."
    bool CheckVers = false;  // "Versäumn."
    int ErsatzSeiten = 2;    // substitute report page: pages of the report (the page and its competence sheets)

    // Set by the report documents for the student they print.
    int se = 0;              // half-year digit of the chosen stage
    bool zielgleich = false; // special needs, same learning goals (Schueler.Status "I" or "1")
    bool AeussDif = false;   // cleared before the grades are collected

    // Company learning task and practice-oriented exam (set by the collector).
    bool BLA = false;
    QString BLANote;
    QString BLAThema;
    bool PHS = false;
    QString PNote;
    QString PThema;

    // Set by the print window for a run of the report tab.
    bool drucke = false;    // a run is going on; cleared when no class is chosen
    bool copy = false;      // the school's copy
    bool abschluss = false; // leaving or final certificate
    bool BemFlag = false;   // set for a run: the message on missing remarks is still to come
    QString ZusatzTxt;      // end text printed under lists and overviews

    // Set by the print window for the other documents of the report tab.
    bool Alles = false;        // "mit allen Halbjahren" (grade overview)
    bool Alles1 = false;       // "mit 1. Halbjahr" (grade overview)
    bool Alles12 = false;      // "getrennte Niveaus" (grade overview)
    bool AllesVers = false;    // "Hj 1+2" (absence overview)
    QStringList KlFaecher;     // subjects of the class being printed
    QList<int> Kurse;          // chosen courses (course grade distribution)
    bool fett = false;         // "fett" (competence sheets)
    bool Kurz = false;         // "Kurzform" (competence sheets)
    QString titel;             // heading of the competence sheets; empty: the standard one
    QString datumText;         // date of a competence sheet as an enclosure; empty: today's
    QString KompetenzListe;    // grid file of the next competence sheet
    QString Konferenz;         // date of the report conference (cover sheet), as typed

    // Starts a new student's report: the per-student values back to False.
    void neuerSchueler(bool zieldiff, bool gNote)
    {
        Zieldiff = zieldiff;
        GNote = gNote;
        ZieldiffPlus = false;
        PrftgESA = false;
        PrftgMSA = false;
    }
};

} // namespace Drucken
