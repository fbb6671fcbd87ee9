#pragma once
// Look-ups of one student: name forms, courses, attributes and levels, the
// matching of imported names, and the report subjects.

#include <QString>
#include <QStringList>

namespace Schuelerdat {

// --- name forms -------------------------------------------------------------
QString SchuelerName3(qint64 schNummer);   // "v.d.Linde, Eva"
QString Schuelername2(qint64 schNummer);   // "v.d.Linde, Eva (7b)" / "(Ausl)"
QString SchuelerName(qint64 schNummer);    // "v.d.Linde, E."
QString SchuelerName4(qint64 schNummer);   // "Linde, v.d., Eva"
QString SchGeschlecht(qint64 schNummer);   // "sie" / "er"

// The forms from the stored values, without the database.
struct NameParts {
    QString name, vorname, klasse, ausland;
};
QString nameForm3(const NameParts &p);
QString nameForm2(const NameParts &p);
QString nameForm1(const NameParts &p);
QString nameForm4(const NameParts &p);

// --- courses of a student -----------------------------------------------------
struct StudentCourses {
    QStringList kursNummern, kursArten, labels, lehrer, bloecke;
};
void KurseSch(qint64 schNummer, int labelForm, QStringList &kursNummern, QStringList &kursArten,
              QStringList &labels, QStringList &lehrer, QStringList &bloecke);
StudentCourses KurseSch(qint64 schNummer, int labelForm);

// --- attributes and levels ------------------------------------------------------
QString HoleAusland(qint64 schNummer);
QString SchNrKlasse(qint64 schNummer);
bool InklusionsSchueler(qint64 schNummer);
QString Holetelefon(qint64 schNummer);
QString LeseNiveau(qint64 schNummer, const QString &fach);
QString holeNiveau(const QString &fach, qint64 schNummer);

// --- imported names ---------------------------------------------------------------
qint64 LeseSchNummer(const QString &name, const QString &vorname);

// --- report subjects --------------------------------------------------------------
void SchFaecher(qint64 schNummer, QStringList &faecher);

} // namespace Schuelerdat
