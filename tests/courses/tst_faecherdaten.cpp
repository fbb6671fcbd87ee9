// Subjects: the abbreviation rules of saving, the duplicate test, the kept
// area codes and main subjects, duplicates removal, and the subject file.

#include "StammdatenFixture.h"

#include "courses/Faecherdaten.h"

namespace F = Faecherdaten;

class TestFaecherdaten : public QObject {
    Q_OBJECT

    static void fach(StammdatenFixture &fx, qint64 nr, const QString &k, const QString &name, const QVariant &kennung = 0,
                     const QString &hauptfach = {}, const QString &zusatz = {})
    {
        fx.db().insertRecord(QStringLiteral("Faecher"),
                             {"FachNummer", "FachKuerzel", "FachName", "FachKennung", "Hauptfach", "FachZusatz"},
                             {nr, k, name, kennung, hauptfach, zusatz});
    }

private Q_SLOTS:
    void pruefungen_data()
    {
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<QString>("zusatz");
        QTest::addColumn<QString>("hauptfach");
        QTest::addColumn<bool>("gespeichert");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("slash") << "A/b" << "" << "Deu" << false << "Das Zeichen '/' darf nicht im Kürzel benutzt werden.";
        QTest::newRow("blank") << "A b" << "" << "Deu" << false << "Das Leerzeichen darf nicht im Kürzel benutzt werden.";
        QTest::newRow("two") << "Ab" << "" << "Deu" << false << "Das Fachkürzel Ab ist ungültig; es muss 3-stellig sein.";
        QTest::newRow("duplicate in other case") << "deu" << "" << "" << false
                                                 << "Die Buchstabenfolge des Fachkürzels existiert schon. Bitte wählen "
                                                    "Sie ein anderes Kürzel.";
        QTest::newRow("not on report with main subject") << "Xyz" << "nicht im Zeugnis" << "Deu" << false
                                                         << "Bei 'nicht im Zeugnis' kann es keine Fachzuordnung geben.";
        QTest::newRow("reminder") << "Xyz" << "" << "" << true
                                  << "Es fehlen Angaben zum Fach: Welchem Fach entspricht das Kürzel oder ist es eine "
                                     "Fremdsprache oder soll es nicht im Zeugnis erscheinen?";
        QTest::newRow("counted to Deu") << "DaZ" << "" << "Deu" << true << "";
    }
    void pruefungen()
    {
        QFETCH(QString, kuerzel);
        QFETCH(QString, zusatz);
        QFETCH(QString, hauptfach);
        QFETCH(bool, gespeichert);
        QFETCH(QString, meldung);
        StammdatenFixture fx;
        fach(fx, 1, QStringLiteral("Deu"), QStringLiteral("Deutsch"), 2);
        F::Form form{QString(), kuerzel, QStringLiteral("Ein \"Fach\""), zusatz, hauptfach, false};
        const auto e = F::speichern(fx.db(), form);
        QCOMPARE(e.ok, gespeichert);
        QCOMPARE(e.meldungen, meldung.isEmpty() ? QStringList() : QStringList{meldung});
        QCOMPARE(fx.value(QStringLiteral("SELECT COUNT(*) FROM Faecher")), gespeichert ? QStringLiteral("2") : QStringLiteral("1"));
        if (gespeichert) {
            QCOMPARE(form.name, QStringLiteral("Ein 'Fach'"));
            QCOMPARE(fx.value(QStringLiteral("SELECT FachNummer || Hauptfach FROM Faecher WHERE FachKuerzel = ?"), {kuerzel}),
                     QStringLiteral("2") + hauptfach);
        }
    }

    // The duplicate test sees every stored subject, not only those the
    // list shows under its filter.
    void doppeltTrotzFilter()
    {
        StammdatenFixture fx;
        fach(fx, 1, QStringLiteral("Frz"), QStringLiteral("Französisch"), 1);
        QCOMPARE(F::liste(fx.db(), 3).size(), 0);
        F::Form form{QString(), QStringLiteral("FRZ"), QStringLiteral("Franz"), QString(), QString(), true};
        QVERIFY(!F::speichern(fx.db(), form).ok);
    }

    // A subject counted to "Deu" keeps its assignment and its area code.
    void aenderungBehaeltZuordnung()
    {
        StammdatenFixture fx;
        fach(fx, 1, QStringLiteral("DaZ"), QStringLiteral("Deutsch als Zweitsprache"), 3, QStringLiteral("Deu"));
        F::Fach f;
        QVERIFY(F::lesen(fx.db(), 1, &f));
        QVERIFY(F::hauptfachZeigen(f.kuerzel, f.zusatz));
        F::Form form{QStringLiteral("1"), f.kuerzel, QStringLiteral("Deutsch als Zweitsprache"), f.zusatz, f.hauptfach,
                     false};
        QVERIFY(F::speichern(fx.db(), form).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT Hauptfach || FachKennung FROM Faecher")), QStringLiteral("Deu3"));
        form.fremdsprache = true;
        QVERIFY(F::speichern(fx.db(), form).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT FachKennung FROM Faecher")), QStringLiteral("1"));
        form.fremdsprache = false;
        QVERIFY(F::speichern(fx.db(), form).ok);
        QCOMPARE(fx.value(QStringLiteral("SELECT FachKennung FROM Faecher")), QStringLiteral("0"));
    }

    void standardkuerzel()
    {
        StammdatenFixture fx;
        QVERIFY(!F::hauptfachZeigen(QStringLiteral("deu"), QString()));
        QVERIFY(!F::hauptfachZeigen(QStringLiteral("Spa"), QString()));
        QVERIFY(F::hauptfachZeigen(QStringLiteral("Sp"), QString()));   // whole entries only
        QVERIFY(!F::hauptfachZeigen(QStringLiteral("Xyz"), QStringLiteral("---")));
        QVERIFY(!F::hauptfachZeigen(QStringLiteral("Xyz"), QStringLiteral("nicht im Zeugnis")));
        QCOMPARE(F::zusatzAnzeige(QStringLiteral("---")), QStringLiteral("nicht im Zeugnis"));
        QCOMPARE(F::zusatzSpeichern(QStringLiteral("nicht im Zeugnis")), QStringLiteral("---"));
    }

    void doppelteLoeschen()
    {
        StammdatenFixture fx;
        fach(fx, 1, QStringLiteral("Bio"), QStringLiteral("Biologie"));
        fach(fx, 2, QStringLiteral("Bio"), QStringLiteral("Biologie 2"));
        fach(fx, 3, QStringLiteral("BIO"), QStringLiteral("Groß"));
        fach(fx, 4, QString(), QStringLiteral("Leer"));
        QVERIFY(F::doppelteLoeschen(fx.db(), {QStringLiteral("Bio"), QStringLiteral("BIO")}).ok);
        QCOMPARE(fx.column(QStringLiteral("SELECT FachNummer FROM Faecher ORDER BY FachNummer")),
                 (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    }

    void rundreise()
    {
        StammdatenFixture fx;
        fach(fx, 1, QStringLiteral("Tür"), QStringLiteral("Türkisch"), 1, QStringLiteral("Eng"));
        fach(fx, 2, QStringLiteral("Ges"), QStringLiteral("Geschichte"), QVariant(), QString(), QStringLiteral("bilingual (Eng)"));
        const QString pfad = fx.home.beside(QStringLiteral("Fachkürzel.txt"));
        QVERIFY(F::exportieren(fx.db(), pfad).ok);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Geschichte;Ges;bilingual (Eng);0\nTürkisch;Tür;;1\n"));
        QVERIFY(fx.exec(QStringLiteral("DELETE FROM Faecher")));
        const auto e = F::importieren(fx.db(), pfad);
        QVERIFY(e.ok);
        QCOMPARE(fx.column(QStringLiteral("SELECT FachNummer || FachKuerzel || FachName || FachZusatz || FachKennung || "
                                          "COALESCE(Hauptfach, '-') FROM Faecher ORDER BY FachNummer")),
                 (QStringList{QStringLiteral("1GesGeschichtebilingual (Eng)0-"), QStringLiteral("2TürTürkisch1-")}));
    }

    void importZeilen()
    {
        StammdatenFixture fx;
        const QString pfad = fx.datei(QStringLiteral("f.txt"),
                                      QByteArray("Deutsch;Deu\n\nZwei;Ab\nVier;Abcd\nNaWi; NuT ;;3,7\nText;Txt;;abc\n"));
        const auto e = F::importieren(fx.db(), pfad);
        QVERIFY(e.ok);
        QCOMPARE(e.meldungen, (QStringList{QStringLiteral("Das Fachkürzel  ist ungültig; es muss 3-stellig sein."),
                                           QStringLiteral("Das Fachkürzel Ab ist ungültig; es muss 3-stellig sein."),
                                           QStringLiteral("Das Fachkürzel Abcd ist ungültig; es muss 3-stellig sein.")}));
        QCOMPARE(fx.column(QStringLiteral("SELECT FachNummer || FachKuerzel || FachKennung FROM Faecher ORDER BY FachNummer")),
                 (QStringList{QStringLiteral("1Deu0"), QStringLiteral("2NuT3"), QStringLiteral("3Txt0")}));
    }
};

QTEST_GUILESS_MAIN(TestFaecherdaten)
#include "tst_faecherdaten.moc"
