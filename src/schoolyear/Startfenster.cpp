#include "schoolyear/Startfenster.h"

#include "ui_Startfenster.h"

#include "control/Kontrollen.h"
#include "controls/GradientBox.h"
#include "controls/RoundRectangle.h"
#include "core/Clock.h"
#include "core/ExceptionHandler.h"
#include "core/UserInteraction.h"
#include "core/globalsModule.h"
#include "core/Sicherungskopie.h"
#include "schoolyear/Jahrgaenge_Klassen.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<Startfenster> g_instance;

// Frame tops per row (1..6) and column, and the cell tops; window coordinates.
constexpr int frameTop[6][4] = {{29, 29, 29, 29},     {61, 61, 61, 61},     {92, 92, 92, 93},
                                {123, 124, 124, 124}, {161, 161, 162, 162}, {193, 193, 194, 194}};
constexpr int cellTop[6][4] = {{32, 32, 32, 32},     {64, 64, 64, 64},     {96, 96, 96, 97},
                               {127, 128, 128, 128}, {165, 165, 166, 166}, {196, 197, 197, 197}};
constexpr int frameLeft[4] = {125, 188, 265, 327};
constexpr int cellLeft[4] = {129, 192, 269, 331};
const char *const cellText[4] = {"2. Hj", "1. Hj", "2. Hj", "1. Hj"};
constexpr int cellFill[4] = {2, 8, 8, 2};

} // namespace

std::function<void()> Startfenster::beenden = [] { QCoreApplication::quit(); };

Startfenster *Startfenster::instance()
{
    if (!g_instance) {
        g_instance = new Startfenster;
        g_instance->setAttribute(Qt::WA_DeleteOnClose);
        g_instance->Event_Open();
        g_instance->show();
    }
    return g_instance;
}

Startfenster *Startfenster::existing()
{
    return g_instance;
}

Startfenster::Startfenster(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      m_ui(std::make_unique<Ui::Startfenster>())
{
    m_ui->setupUi(this);
    setFixedSize(399, 271);
    m_jhrgang[0] = m_ui->Jhrgang_0;
    m_jhrgang[1] = m_ui->Jhrgang_1;
    m_jhrgang[2] = m_ui->Jhrgang_2;
    m_jhrgang[3] = m_ui->Jhrgang_3;
    m_jhrgang[4] = m_ui->Jhrgang_4;
    m_jhrgang[5] = m_ui->Jhrgang_5;
    buildGrid();
    connect(m_ui->ZeugnKonf1, &QPushButton::clicked, this, &Startfenster::ZeugnKonf1_Action);
    connect(m_ui->ZeugnKonf11, &QPushButton::clicked, this, &Startfenster::ZeugnKonf11_Action);
}

Startfenster::~Startfenster() = default;

void Startfenster::buildGrid()
{
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 4; ++c) {
            auto *frame = new RoundRectangle(this);
            frame->setObjectName(QStringLiteral("wahl%1_%2").arg(r + 1).arg(c));
            frame->setProperty("index", c);
            const int left = (r == 0 && c == 3) ? 328 : frameLeft[c];
            frame->setGeometry(left, frameTop[r][c], 56, 32);
            frame->setFillColor(QColor(QRgb(0xFF0000)));
            frame->setBorderColor(QColor(QRgb(0x000000)));
            frame->setBorderWidth(0);
            frame->setCornerWidth(16);

            auto *cell = new GradientBox(frame);
            cell->setObjectName(QStringLiteral("Sem%1_%2").arg(r + 1).arg(c));
            cell->setProperty("index", c);
            cell->setGeometry(cellLeft[c] - left, cellTop[r][c] - frameTop[r][c], 48, 26);
            cell->setText(QString::fromUtf8(cellText[c]));
            cell->TextFont = QStringLiteral("System");
            cell->TextSize = 0;
            cell->TextColor = 0x000000;
            cell->Color1 = 0x666666;
            cell->Color2 = 0xCCCCCC;
            cell->BoxType = 0;
            cell->FillOrientation = 0;
            cell->setDefaultFill(cellFill[c]);
            if ((r == 0 && c == 3) || (r == 5 && c == 0))
                cell->hide();   // levels 11 and 4
            const int rowIndex = r;
            connect(cell, &GradientBox::Click, this, [this, cell, rowIndex](int, int) {
                SemKlick(cell->property("index").toInt(), rowIndex);
            });
            frame->show();
            m_wahl[r][c] = frame;
            m_sem[r][c] = cell;
        }
    }
    // The labels and buttons made by the form lie over the frames only where
    // the layout says so: the name labels and Label9 come after the grid.
    for (QLabel *l : m_jhrgang)
        l->raise();
    m_ui->Label9->raise();
}

RoundRectangle *Startfenster::wahl(int row, int index) const
{
    if (row < 1 || row > 6 || index < 0 || index > 3)
        return nullptr;
    return m_wahl[row - 1][index];
}

GradientBox *Startfenster::Sem(int row, int index) const
{
    if (row < 1 || row > 6 || index < 0 || index > 3)
        return nullptr;
    return m_sem[row - 1][index];
}

QLabel *Startfenster::Jhrgang(int index) const
{
    if (index < 0 || index > 5)
        return nullptr;
    return m_jhrgang[index];
}

QWidget *Startfenster::ctl(const QString &name, int index) const
{
    const QString wanted = index < 0 ? name : name + QLatin1Char('_') + QString::number(index);
    const auto all = findChildren<QWidget *>();
    for (QWidget *w : all)
        if (w->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

bool Startfenster::JahrgaengeHolen(QString table[11][6], int &count, int &startYear)
{
    const QDate today = Clock::today();
    const int s = today.month() >= 8 ? today.year() : today.year() - 1;
    startYear = s;
    if (!globalsModule::WaboDb)
        return true;
    RecordSet rs = globalsModule::WaboDb->select(
        QStringLiteral("SELECT Jahrgang, JahrgBeginn FROM Jahrgaenge WHERE JahrgBeginn > ? AND JahrgBeginn < ? "
                       "ORDER BY JahrgBeginn"),
        {s - 6, s + 1});
    if (!rs.isValid())
        return true;
    int k = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const QString name = rs.text(0);
        if (name.startsWith(QLatin1String("IVK"), Qt::CaseInsensitive))
            continue;
        if (k == 10)
            return false;
        ++k;
        table[k][1] = name;
        table[k][3] = QString::number(rs.integer(1));
        ++count;
    }
    return true;
}

void Startfenster::Event_Open()
{
    try {
        QString table[11][6];
        int count = 0;
        int startYear = 0;
        Jahrgaenge_Klassen::SchuljahrLfd(0);
        m_ui->Label2->setText(Jahrgaenge_Klassen::schuljahr);
        if (!JahrgaengeHolen(table, count, startYear))
            ui().showMessage(QStringLiteral("Es gibt mehr als zehn Jahrgänge in den Eingangsjahren %1 bis %2. Im "
                                            "Startfenster werden nur die ersten zehn berücksichtigt.")
                                 .arg(startYear - 5)
                                 .arg(startYear));
        ResetFarben();
        for (int r = 1; r <= 6; ++r) {
            for (int k = 1; k <= count && k <= 10; ++k)
                if (table[k][3].toInt() == startYear - 6 + r)
                    m_jhrgang[r - 1]->setText(table[k][1]);
        }
        const int hj = Jahrgaenge_Klassen::Hj;
        if (hj == 1 || hj == 2) {
            for (int r = 1; r <= 6; ++r) {
                m_sem[r - 1][hj]->setDefaultFill(7);
                m_sem[r - 1][hj]->TextColor = 0xFFFFFF;
                m_sem[r - 1][hj]->update();
            }
        }
        for (int r = 0; r < 6; ++r) {
            const bool shown = !m_jhrgang[r]->text().isEmpty();
            if (!shown)
                for (int c = 0; c < 4; ++c) {
                    m_sem[r][c]->hide();
                    m_wahl[r][c]->hide();
                }
            m_jhrgang[r]->setVisible(shown);
        }
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect g = screen->geometry();
            move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
        }
    } catch (const std::exception &e) {
        DateiverwaltungUa::HandleException(e, QStringLiteral("Startfenster"));
    }
}

void Startfenster::ResetFarben()
{
    for (auto &row : m_wahl)
        for (RoundRectangle *f : row)
            f->setFillColor(QColor(Neutral));
}

QString Startfenster::stufeDerZelle(int column, int rowIndex)
{
    if (column < 0 || column > 3 || rowIndex < 0 || rowIndex > 5)
        return QString();
    const int level = 11 - (rowIndex + 1);
    static const int offset[4] = {-1, 0, 0, 1};
    static const int half[4] = {2, 1, 2, 1};
    return QStringLiteral("%1").arg(level + offset[column], 2, 10, QLatin1Char('0')) + QString::number(half[column]);
}

void Startfenster::SemKlick(int column, int rowIndex)
{
    const QString stage = stufeDerZelle(column, rowIndex);
    if (stage.isEmpty())
        return;
    Jahrgaenge_Klassen::Hj = (column == 0 || column == 2) ? 2 : 1;
    Jahrgaenge_Klassen::Jhrg = m_jhrgang[rowIndex]->text();
    Jahrgaenge_Klassen::stufe = stage;
    JahrgDaten(Jahrgaenge_Klassen::Jhrg, Jahrgaenge_Klassen::stufe);
    Kontrollen::Kurskuerzelkontrolle();
    ResetFarben();
    m_wahl[rowIndex][column]->setFillColor(QColor(Gewaehlt));
    Startfenster_::schliesseDokumentfenster();
}

void Startfenster::JahrgDaten(const QString &name, const QString &stage)
{
    Jahrgaenge_Klassen::JahrgDatenLesen();
    Jahrgaenge_Klassen::Menues.FileMenu = Jahrgaenge_Klassen::Menutitel(name, stage);
    if (Jahrgaenge_Klassen::menuesGeaendert)
        Jahrgaenge_Klassen::menuesGeaendert();
}

void Startfenster::markiere(const QString &name, const QString &level, int hj)
{
    ResetFarben();
    const int l = level.toInt();
    if (l < 5 || l > 10 || (hj != 1 && hj != 2))
        return;
    const int rowIndex = 10 - l;
    const QString shown = m_jhrgang[rowIndex]->text();
    if (!shown.isEmpty() && shown.compare(name, Qt::CaseInsensitive) == 0)
        m_wahl[rowIndex][hj]->setFillColor(QColor(Gewaehlt));
}

void Startfenster::ZeugnKonf1_Action()
{
    globalsModule::ok_ende = true;
    if (beenden)
        beenden();
}

void Startfenster::ZeugnKonf11_Action()
{
    DateiverwaltungUa::Sicherungskopie();   // reports its outcome itself
    globalsModule::ok_ende = true;
    if (beenden)
        beenden();
}

namespace Startfenster_ {

void schliesseDokumentfenster()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (!w->isVisible() || w->windowType() != Qt::Window)
            continue;
        if (w->windowTitle().compare(QLatin1String("In Arbeit"), Qt::CaseInsensitive) == 0 || qobject_cast<Startfenster *>(w))
            continue;
        if (w->property("waboRahmen").toBool())
            continue;
        w->close();
    }
}

} // namespace Startfenster_
