#pragma once
// The rows the prognosis refresh reads, loaded for a list of students at
// once: one query per table (the student numbers bound in groups of as many
// values as the engine takes), held in memory. The grade reading, the exam
// look-ups and the storage of the refresh read only from here, for one
// student as for a year group; the courses of the year group are read with
// them, the subject catalogue is asked once per code and remembered for the
// run.
//
// The refresh's writes go to the database inside the caller's unit and are
// mirrored here, so that later answers of the same run see them.
//
// The rows are those of the working context (Jahrgaenge_Klassen: year
// group, stage, school type) at the time of loading. A failed query raises
// QueryError.

#include "core/Kuerzel.h"
#include "grades/Notenquelle.h"
#include "qualification/Pruefungsquelle.h"

#include <QHash>
#include <QList>

class Database;

namespace Prognosen
{

class Prognosevorrat : public Zensuren::Notenquelle, public Pruefungen::Pruefungsquelle
{
public:
    Prognosevorrat(Database &db, const QList<qint64> &schueler);

    Database &db() const { return m_db; }

    // --- The grade reading -----------------------------------------------------
    QVector<NotenDaten::NotenZeile> fachNoten(int schNummer, const QString &stufe, const QString &fach,
                                              bool nachKursart) override;
    std::optional<QString> noteFachKursart(int schNummer, const QString &stufe, const QString &fach,
                                           const QString &kursArt) override;
    QString wochenstunden(const QString &fach, const QString &kursArt, const QString &stufe) override;
    QString hauptfach(const QString &fach) override;
    bool imZeugnis(const QString &fach) override;
    bool bilingual(const QString &fach) override;
    QStringList faecher(int schNummer) override;
    bool gNoten(int schNummer) override;
    QString abschlussZiel(int schNummer) override;
    QString pruefungsnote(int schNummer, const QString &stufe, const QString &fach, const QString &ziel) override;

    // --- The exam look-ups ---------------------------------------------------------
    Pruefungen::Zaehlung pruefung(qint64 schNummer, const QString &klStufe, const QString &abschl) override;
    Pruefungen::Zaehlung pruefungMSAGy(qint64 schNummer) override;
    QString spracheErsatzNote(qint64 schNummer) override;
    std::optional<Schuelerzeile> schueler(qint64 schNummer) override;
    QString prognose(qint64 schNummer, const QString &stufe) override;
    void abschlussPr9ESA(qint64 schNummer) override;

    // --- Further rows of the refresh -------------------------------------------------
    // Status of the student's row; nullopt without a row.
    std::optional<QString> status(qint64 schNummer) const;
    // Abschluss of the student's row (empty without a row).
    QString abschluss(qint64 schNummer) const;
    // The student's records of a stage (in no particular order).
    QVector<NotenDaten::NotenZeile> stufenNoten(qint64 schNummer, const QString &stufe);
    // An additional achievement (ZusatzLeistungen) of the kind: the first row
    // of the stage, or with `stufenAnfang` the first row whose stage begins
    // with it in stage order. nullopt without a row.
    struct Zusatzleistung {
        QString note;
        QString zusatz;
        QString thema;
    };
    std::optional<Zusatzleistung> zusatzleistung(qint64 schNummer, const QString &art, const QString &stufe,
                                                 bool stufenAnfang = false) const;
    // Fremdsprachen.Sprache1, empty without a row.
    QString ersteFremdsprache(qint64 schNummer) const;
    // MSAPruefung.ZeugnNote of the subject in the working year group.
    QString zeugnisnoteMSAGy(qint64 schNummer, const QString &fach) const;
    // The catalogue: Faechernamen::Fachname, IstSprache, Herkunftssprache.
    QString fachname(const QString &code);
    bool istSprache(const QString &code);
    bool herkunftssprache(const QString &code);

    // --- Writes (inside the caller's unit) ----------------------------------------------
    enum class Spalte { AbschlPr10ESA, AbschlPr10MSA, Abschluss, Abschluss9 };
    // One column of the student's Schueler row.
    void schuelerSchreiben(qint64 schNummer, Spalte spalte, const QString &wert);
    // Prognosis and explanation of the stage key: the row is updated or
    // inserted.
    void prognoseSchreiben(qint64 schNummer, const QString &stufe, const QString &prognose,
                           const QString &erlaeuterung);

private:
    struct Pruefung {
        QString jahrgang, klStufe, fach, abschl, pfNote;
    };
    struct MSAPruefung {
        QString jahrgang, fach, pfNote, zeugnNote;
    };
    struct Zusatz {
        QString stufe, art;
        Zusatzleistung werte;
    };
    struct Schueler {
        bool gefunden = false;
        QString status, bla, abschluss;
        Schuelerzeile zeile;
        // per loaded stage (m_stufen): subject code -> its records, ordered
        // by course kind, then subject code
        QHash<Kuerzel, QVector<NotenDaten::NotenZeile>> notenJeFach[2];
        QVector<Pruefung> pruefungen;
        QVector<MSAPruefung> msaPruefungen;
        QVector<Zusatz> zusatz; // ordered by stage
        QString sprache1;
        QHash<QString, QString> prognosen; // stage key -> Prognose
        std::optional<QStringList> faecher;
    };
    Schueler &s(qint64 schNummer);
    const Schueler &s(qint64 schNummer) const;
    bool geladen(const QString &stufe) const { return m_stufen.contains(stufe); }
    int stufenNr(const QString &stufe) const { return stufe == m_stufen.at(0) ? 0 : 1; }
    const QVector<NotenDaten::NotenZeile> &notenVon(int schNummer, const QString &stufe, const QString &fach) const;

    Database &m_db;
    QStringList m_stufen;
    QHash<qint64, Schueler> m_schueler;
    Schueler m_leer;
    // per loaded stage: subject code -> course kind -> KursWochenstdn of the
    // year group's first such course
    QHash<Kuerzel, QHash<Kuerzel, qint64>> m_kursstunden[2];
    // The catalogue's answers, one per code. A code asked is mostly the very
    // text object asked before (the subject list hands out the same
    // strings), so that is looked for first.
    template<typename T>
    struct Merker {
        QVector<QPair<QString, T>> zuletzt;
        QHash<QString, T> alle;
    };
    Merker<QString> m_hauptfach, m_fachname;
    Merker<bool> m_imZeugnis, m_bilingual, m_sprache, m_herkunft;
    template<typename T, typename F>
    static T gemerkt(Merker<T> &merker, const QString &code, const F &frage);
};

} // namespace Prognosen
