// Draws the pictures of the menu items into resources/menu.
// Build and run by hand when a picture is to change:
//   g++ -std=c++20 -fPIC drawmenupictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o drawmenupictures
//   QT_QPA_PLATFORM=offscreen ./drawmenupictures ../../resources/menu
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage canvas()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A rounded tile in the colour with a short sign on it.
QImage tile(const QColor &colour, const QString &sign, const QColor &ink = Qt::white)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(sign.size() > 2 ? 11 : (sign.size() == 2 ? 14 : 18));
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, sign);
    return img;
}

QImage person(const QColor &colour)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(10, 3, 12, 12));
    QPainterPath body;
    body.moveTo(4, 30);
    body.cubicTo(4, 16, 28, 16, 28, 30);
    body.closeSubpath();
    p.drawPath(body);
    return img;
}

QImage sheet(const QColor &lines)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 3, 20, 26));
    p.setPen(QPen(lines, 2));
    for (int y = 9; y <= 23; y += 5)
        p.drawLine(QPointF(9, y), QPointF(23, y));
    return img;
}

QImage die()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    for (const QPointF &c : {QPointF(10, 10), QPointF(16, 16), QPointF(22, 22), QPointF(22, 10), QPointF(10, 22)})
        p.drawEllipse(c, 2.6, 2.6);
    return img;
}

QImage calendar()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 6, 26, 23));
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(3, 6, 26, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(6 + c * 6, 15 + r * 4.5, 3, 3));
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QList<QPair<QString, QImage>> pictures{
        {QStringLiteral("Schueler.png"), person(QColor(40, 110, 200))},
        {QStringLiteral("klasse2.png"), tile(QColor(40, 110, 200), QStringLiteral("Kl"))},
        {QStringLiteral("Kurs.png"), tile(QColor(30, 150, 110), QStringLiteral("K"))},
        {QStringLiteral("Faecher.png"), tile(QColor(230, 150, 30), QStringLiteral("F"))},
        {QStringLiteral("Lehrer.png"), person(QColor(30, 150, 110))},
        {QStringLiteral("Schule.png"), tile(QColor(150, 60, 40), QStringLiteral("S"))},
        {QStringLiteral("Wabomini.png"), tile(QColor(20, 60, 140), QStringLiteral("W"))},
        {QStringLiteral("logoHH.png"), tile(QColor(200, 20, 30), QStringLiteral("HH"))},
        {QStringLiteral("zensur1.png"), tile(QColor(60, 60, 160), QStringLiteral("1+"))},
        {QStringLiteral("zensur.png"), tile(QColor(100, 60, 160), QStringLiteral("P"))},
        {QStringLiteral("Bemerk.png"), sheet(QColor(40, 110, 200))},
        {QStringLiteral("Bemerk2.png"), sheet(QColor(200, 120, 30))},
        {QString::fromUtf8("wu\u0308rfel.png"), die()},
        {QStringLiteral("weiss2.png"), tile(QColor(245, 245, 245), QString(), Qt::black)},
        {QStringLiteral("kontrolle.png"), tile(QColor(30, 150, 60), QString::fromUtf8("\u2713"))},
        {QStringLiteral("Aendern.png"), tile(QColor(230, 150, 30), QString::fromUtf8("\u270E"))},
        {QStringLiteral("Ex.png"), tile(QColor(90, 90, 90), QString::fromUtf8("\u2192"))},
        {QStringLiteral("Ex2.png"), tile(QColor(90, 90, 90), QString::fromUtf8("\u2190"))},
        {QStringLiteral("statist.png"), tile(QColor(40, 110, 200), QStringLiteral("%"))},
        {QStringLiteral("excel.png"), tile(QColor(30, 120, 60), QStringLiteral("X"))},
        {QStringLiteral("editselallmini.png"), sheet(QColor(90, 90, 90))},
        {QStringLiteral("printMiniMini.png"), tile(QColor(90, 90, 90), QString::fromUtf8("\u2399"))},
        {QStringLiteral("net.png"), tile(QColor(20, 120, 190), QString::fromUtf8("\u21BB"))},
        {QStringLiteral("Frage2.png"), tile(QColor(20, 120, 190), QStringLiteral("?"))},
        {QStringLiteral("Kalender.png"), calendar()},
    };
    bool ok = true;
    for (const auto &pic : pictures)
        ok = pic.second.save(dir + QLatin1Char('/') + pic.first) && ok;
    return ok ? 0 : 1;
}
