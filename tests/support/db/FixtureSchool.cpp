#include "FixtureSchool.h"

#include "db/SQLManagement.h"
#include "db/Schema.h"
#include "db/SchemaRepair.h"

#include <QFile>
#include <QRandomGenerator>

namespace FixtureSchool {

namespace {

struct Subject {
    const char *code;
    const char *name;
    int languageFlag;
};

const Subject kSubjects[] = {
    {"Deu", "Deutsch", 0},     {"Mat", "Mathematik", 0}, {"Eng", "Englisch", 1},   {"Bio", "Biologie", 0},
    {"Phy", "Physik", 0},      {"Che", "Chemie", 0},     {"Ges", "Geschichte", 0}, {"Geo", "Geographie", 0},
    {"Kun", "Kunst", 0},       {"Mus", "Musik", 0},      {"Spo", "Sport", 0},      {"Rel", "Religion", 0},
    {"Frz", "Französisch", 1}, {"Spa", "Spanisch", 1},   {"Inf", "Informatik", 0},
};
constexpr int kSubjectCount = int(sizeof(kSubjects) / sizeof(kSubjects[0]));

const char *const kFirst[] = {"Anna", "Ben", "Clara", "David", "Emma", "Finn", "Greta", "Hannes",
                              "Ida", "Jonas", "Lea", "Mats", "Nora", "Ole", "Paula", "Sören"};
const char *const kLast[] = {"Becker", "Schulz", "Meyer", "Hoffmann", "Krüger", "Wagner", "Lange", "Brandt",
                             "Peters", "Jansen", "Möller", "Hansen", "Vogt", "Schröder", "Koch", "Wolf"};

QString stage(int level, int half)
{
    return QStringLiteral("%1%2").arg(level, 2, 10, QLatin1Char('0')).arg(half);
}

} // namespace

bool damageFile(const QString &file, int bytes)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite) || f.size() < 4 * bytes)
        return false;
    f.seek((f.size() / 2 / 4096) * 4096 + 100);
    QByteArray junk(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        junk[i] = char((i * 37 + 11) & 0xff);
    return f.write(junk) == bytes;
}

bool makeCurrent(Database &db)
{
    return globalsModule::DBNeu(db) && SchemaRepair::bringToCurrentSchema(db);
}

Summary fill(Database &db, const Options &o)
{
    QRandomGenerator rng(o.seed);
    Summary s;
    Transaction tx(db);
    auto pick = [&rng](int n) { return int(rng.bounded(n)); };
    const bool sts = o.schoolType.compare(QLatin1String("StS"), Qt::CaseInsensitive) == 0;

    db.insertRecord(QStringLiteral("Schule"),
                    {QStringLiteral("SchuleNummer"), QStringLiteral("Schule"), QStringLiteral("SchuleKurz"),
                     QStringLiteral("SchulForm"), QStringLiteral("SchuleOrt"), QStringLiteral("Kennzahl"),
                     QStringLiteral("SchuleLtng1"), QStringLiteral("SchuleLtngGeschl1")},
                    {1, QStringLiteral("Stadtteilschule Am Testweg"), QStringLiteral("STW"), o.schoolType,
                     QStringLiteral("Hamburg"), QStringLiteral("5%1").arg(o.seed % 1000, 3, 10, QLatin1Char('0')),
                     QStringLiteral("Frau Dr. Lindner"), QStringLiteral("w")});

    for (int i = 0; i < kSubjectCount; ++i) {
        db.insertRecord(QStringLiteral("Faecher"),
                        {QStringLiteral("FachNummer"), QStringLiteral("FachName"), QStringLiteral("FachKuerzel"),
                         QStringLiteral("FachZusatz"), QStringLiteral("FachKennung"), QStringLiteral("Hauptfach")},
                        {i + 1, QString::fromUtf8(kSubjects[i].name), QString::fromLatin1(kSubjects[i].code),
                         QString(QLatin1String("")), kSubjects[i].languageFlag, QString(QLatin1String(""))});
    }
    s.subjects = kSubjectCount;

    const int teachers = qMax(8, o.students / 12);
    QStringList teacherCodes;
    for (int i = 0; i < teachers; ++i) {
        const QString last = QString::fromUtf8(kLast[pick(16)]);
        const QString code = last.left(2).toUpper() + QString::number(i + 1);
        teacherCodes << code;
        db.insertRecord(QStringLiteral("Lehrer"),
                        {QStringLiteral("LehrerNummer"), QStringLiteral("LehrerKuerzel"), QStringLiteral("LehrerAnrede"),
                         QStringLiteral("LehrerName"), QStringLiteral("LehrerVorname")},
                        {i + 1, code, pick(2) ? QStringLiteral("Frau") : QStringLiteral("Herr"), last,
                         QString::fromUtf8(kFirst[pick(16)])});
    }
    s.teachers = teachers;

    QStringList subjectCodes;
    for (int i = 0; i < 11; ++i)
        subjectCodes << QString::fromLatin1(kSubjects[i].code);

    int studentNo = 0, courseNo = 0, classNo = 0;
    const int perGroup = qMax(1, o.students / qMax(1, o.yearGroups));
    for (int g = 0; g < o.yearGroups; ++g) {
        const int level = 7 + g;               // current class level of this year group
        const int begin = o.schoolYear - (level - 5);  // year of entry into class 5
        const QString jg = QString::number(begin);
        s.yearGroups << jg;
        QStringList cols{QStringLiteral("JahrgNummer"), QStringLiteral("Jahrgang"), QStringLiteral("JahrgSchulForm"),
                         QStringLiteral("JahrgBeginn"), QStringLiteral("JahrgFaecher")};
        QVariantList vals{g + 1, jg, o.schoolType, begin, subjectCodes.join(QLatin1Char(','))};
        for (int l = 5; l <= 10; ++l) {
            cols << QStringLiteral("JahrgFaecher%1").arg(l, 2, 10, QLatin1Char('0'));
            vals << subjectCodes.join(QLatin1Char(','));
        }
        cols << QStringLiteral("JgWP1") << QStringLiteral("Jahresnoten7");
        vals << QStringLiteral("Fra,Spa,Inf") << 1;
        db.insertRecord(QStringLiteral("Jahrgaenge"), cols, vals);

        // Half-years with records: the last ones up to the current stage.
        QStringList stages;
        for (int l = 5; l <= level; ++l) {
            stages << stage(l, 1) << stage(l, 2);
        }
        stages = stages.mid(qMax(0, stages.size() - o.halfYears));

        QStringList classes;
        for (int c = 0; c < o.classesPerYearGroup; ++c) {
            const QString letter = QChar(QLatin1Char('a').unicode() + c);
            const QString kurz = QString::number(level) + letter;
            classes << kurz;
            db.insertRecord(QStringLiteral("Klassen"),
                            {QStringLiteral("KlassNummer"), QStringLiteral("KlasseKurz"), QStringLiteral("KlasseLang"),
                             QStringLiteral("KlasseID"), QStringLiteral("Jahrgang"), QStringLiteral("Tutor1")},
                            {++classNo, kurz, QStringLiteral("Klasse ") + kurz, letter, jg, teacherCodes.at(pick(teachers))});
        }
        s.classes += classes.size();

        // Courses: one class lesson per class, subject and half-year.
        QHash<QString, int> courseOf; // stage|class|subject -> course
        for (const QString &st : stages) {
            for (int c = 0; c < classes.size(); ++c) {
                for (const QString &subj : subjectCodes) {
                    const int no = ++courseNo;
                    courseOf.insert(st + QLatin1Char('|') + classes.at(c) + QLatin1Char('|') + subj, no);
                    db.insertRecord(QStringLiteral("Kurse"),
                                    {QStringLiteral("KursNummer"), QStringLiteral("Jahrgang"), QStringLiteral("Stufe"),
                                     QStringLiteral("KursKlassen"), QStringLiteral("KursArt"), QStringLiteral("Kursname"),
                                     QStringLiteral("FachKuerzel"), QStringLiteral("KursNr"), QStringLiteral("LehrerKuerzel"),
                                     QStringLiteral("KursWochenstdn"), QStringLiteral("Epoche"), QStringLiteral("KursJgUebergr")},
                                    {no, jg, st, 1 << c, QStringLiteral("K"), subj + QLatin1Char(' ') + classes.at(c), subj,
                                     QStringLiteral("1"), teacherCodes.at(pick(teachers)), 2 + pick(3),
                                     QString(QLatin1String("")), QString(QLatin1String(""))});
                }
            }
        }
        s.courses = courseNo;

        for (int i = 0; i < perGroup; ++i) {
            const int no = ++studentNo;
            const QString cls = classes.at(i % classes.size());
            const QDate born(begin - 10, 1 + pick(12), 1 + pick(28));
            db.insertRecord(QStringLiteral("Schueler"),
                            {QStringLiteral("SchNummer"), QStringLiteral("Vorname"), QStringLiteral("Name"),
                             QStringLiteral("Geschl"), QStringLiteral("Gebtag"), QStringLiteral("Gebort"),
                             QStringLiteral("Jahrgang"), QStringLiteral("Klasse"), QStringLiteral("Eintritt"),
                             QStringLiteral("Abgang"), QStringLiteral("Nation"), QStringLiteral("StatusArt")},
                            {no, QString::fromUtf8(kFirst[pick(16)]), QString::fromUtf8(kLast[pick(16)]),
                             pick(2) ? QStringLiteral("w") : QStringLiteral("m"), born, QStringLiteral("Hamburg"), jg, cls,
                             QDate(begin, 8, 1), QDate(1900, 1, 1), QStringLiteral("deutsch"), 0});
            db.insertRecord(QStringLiteral("Fremdsprachen"),
                            {QStringLiteral("SchNummer"), QStringLiteral("Sprache1"), QStringLiteral("Spr1Von")},
                            {no, QStringLiteral("Eng"), QStringLiteral("5")});
            for (const QString &st : stages) {
                for (const QString &subj : subjectCodes) {
                    const int course = courseOf.value(st + QLatin1Char('|') + cls + QLatin1Char('|') + subj);
                    db.insertRecord(QStringLiteral("KurseSch"),
                                    {QStringLiteral("Jahrgang"), QStringLiteral("Stufe"), QStringLiteral("SchNummer"),
                                     QStringLiteral("KursNummer"), QStringLiteral("ID")},
                                    {jg, st, no, course, ++s.memberships});
                    // Points 4 to 14 ("4-" to "1"); at a Stadtteilschule from
                    // class 7 on graded at level G (100 + points) or E (-points),
                    // as the grade page expects them there.
                    const int base = pick(6);
                    int grade = 4 + 2 * base;
                    if (sts && st >= QLatin1String("071"))
                        grade = base % 2 == 0 ? -grade : 100 + grade;
                    db.insertRecord(QStringLiteral("NotenSch"),
                                    {QStringLiteral("SchNummer"), QStringLiteral("FachKuerzel"), QStringLiteral("Stufe"),
                                     QStringLiteral("KursArt"), QStringLiteral("Niveau"), QStringLiteral("Note"),
                                     QStringLiteral("Fehlzeit"), QStringLiteral("ueFehlzeit"), QStringLiteral("Versp"),
                                     QStringLiteral("LehrerKuerzel")},
                                    {no, subj, st, QStringLiteral("K"), QString(QLatin1String("")), QString::number(grade),
                                     pick(10), 0, pick(3), teacherCodes.at(pick(teachers))});
                    ++s.grades;
                }
                db.insertRecord(QStringLiteral("FehlzSch"),
                                {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("Tage"),
                                 QStringLiteral("TageU"), QStringLiteral("Stunden"), QStringLiteral("StundenU"),
                                 QStringLiteral("Versp")},
                                {no, st, pick(8), pick(2), pick(20), pick(4), pick(5)});
                db.insertRecord(QStringLiteral("ZBemerkung"),
                                {QStringLiteral("SchNummer"), QStringLiteral("Stufe"), QStringLiteral("BemNeig")},
                                {no, st, QStringLiteral("arbeitet im Unterricht aufmerksam mit.")});
            }
        }
    }
    s.students = studentNo;
    if (!tx.commit(false))
        qFatal("FixtureSchool: %s", qPrintable(tx.errorText()));
    return s;
}

std::unique_ptr<Database> createSqlite(const QString &file, const Options &options, Summary *summary)
{
    auto db = SQLManagement::DBFactory().getDatabase(SQLManagement::makeConnectID(QStringLiteral("sqlite:") + file), true);
    if (!db || !db->connect())
        return nullptr;
    if (!makeCurrent(*db))
        return nullptr;
    const Summary s = fill(*db, options);
    if (summary)
        *summary = s;
    return db;
}

} // namespace FixtureSchool
