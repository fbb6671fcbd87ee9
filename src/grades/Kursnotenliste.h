#pragma once
// The course grade list: the file exchanged with the course teachers for one
// course. One header line and one line per member, fields separated by ";"
// and numbered from 1, every line ended by CR; UTF-8 without byte-order mark,
// or that text enciphered whole (".bin") with the exchange-file key.
// Building and parsing are pure functions; reading a file checks it before
// anything of it is used.

#include "grades/Kursnoten.h"
#include "grades/Kursnotensicherung.h"

#include <QByteArray>
#include <QStringList>

namespace Kursnoten {

constexpr int kKopfFelder = 19;
constexpr int kZeilenFelder = 28;
// Enciphered lists hold at most this many lines (header included).
constexpr int kMaxZeilenVerschluesselt = 50;

// File name of a course's list: stage "-" kind " " subject " " number
// " (" teacher ")" + ".txt" or ".bin", made safe for the file system.
QString Listenname(const QString &stufe, const Kurs &kurs, bool verschluesselt);

// Header line (19 fields) of the shown course.
QString Kopfzeile(const Kurs &kurs, const Kursdaten &d, int wochenstunden);
// Member line (28 fields) of a grid row; `klasse` and `ausland` are fields 2, 3.
QString Mitgliedszeile(const Zeile &z, const QString &klasse, const QString &ausland, bool sts);
// The whole list of the course: lines ended by CR. False, with a message
// naming student and column, when a cell holds ";".
bool BaueListe(const Kurs &kurs, const Liste &l, const Kursdaten &d, QString &text);
// Writes the list atomically, enciphered for a ".bin" name.
bool SchreibeListe(const QString &pfad, const QString &text);

struct GeleseneListe {
    QStringList kopf;            // fields 1 .. 28 (index 0 unused)
    QList<QStringList> zeilen;   // member lines, fields 1 .. 31 (index 0 unused); blank lines as empty lists
    // Header values for the window.
    QString GewKlaus1, GewKlaus2, GewichtLfkKl, gewHj, GewPrfg;
    int ArtBerechn = -1;
    int halbjahr = 0;
};

// Splits decoded text into the list. False for a text without a member line.
bool ZerlegeListe(const QString &text, bool verschluesselt, GeleseneListe &liste);
// Turns the bytes of a list file into text: ".bin" deciphered (length, UTF-8
// and header checked), plain lists as UTF-8, or as Windows-1252 when they are
// no valid UTF-8 and the setting Codierung begins with "Win". `fehler` gets
// the German message when the file is unusable.
bool DekodiereListe(const QByteArray &bytes, bool verschluesselt, const QString &dateiname, QString &text,
                    QString &fehler);
// Reads a list file; false with `fehler` set (empty for "nothing to read").
bool LeseListe(const QString &pfad, GeleseneListe &liste, QString &fehler);

// Whether the header names this course (stage, kind, subject or course name
// with the course number).
bool GehoertZumKurs(const GeleseneListe &liste, const QString &stufe, const Kurs &kurs);

// The grid of a list read for the shown course: list lines are matched to the
// course's members by name (a line whose name fits no member, or two members,
// is not entered and is named in `nichtGefunden`). Level markers follow
// fields 14 and 25 at a Stadtteilschule (all set for a course of level 1).
Liste Dateneintrag(const GeleseneListe &gelesen, const Kurs &kurs, int spalten, QStringList &nichtGefunden);

} // namespace Kursnoten
