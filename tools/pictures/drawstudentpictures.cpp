// Draws the pictures of the student window into resources/pictures.
// Build and run by hand when a picture is to change:
//   g++ -std=c++20 -fPIC drawstudentpictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o drawstudentpictures
//   QT_QPA_PLATFORM=offscreen ./drawstudentpictures ../../resources/pictures
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor frame(110, 110, 110);
const QColor fill(250, 250, 250);
const QColor mark(20, 90, 200);

QImage leer(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A red disc with a white "i".
QImage info()
{
    QImage img = leer(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(8.6, 4.5, 2.8, 2.8));
    p.drawRoundedRect(QRectF(8.7, 8.5, 2.6, 7.5), 1, 1);
    return img;
}

// A database drum with a red cross.
QImage dataDel()
{
    QImage img = leer(28, 30);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(frame, 1.2));
    p.setBrush(QColor(190, 210, 235));
    p.drawRect(QRectF(5.5, 10.5, 17, 13));
    p.drawEllipse(QRectF(5.5, 20.5, 17, 7));
    p.drawEllipse(QRectF(5.5, 7.5, 17, 7));
    p.setPen(QPen(QColor(220, 0, 0), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 1.5), QPointF(25, 10.5));
    p.drawLine(QPointF(25, 1.5), QPointF(16, 10.5));
    return img;
}

// A printer with a sheet.
QImage printer()
{
    QImage img = leer(30, 27);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(frame, 1.2));
    p.setBrush(fill);
    p.drawRect(QRectF(8.5, 2.5, 13, 9));
    p.setBrush(QColor(170, 175, 185));
    p.drawRoundedRect(QRectF(2.5, 10.5, 25, 10), 2, 2);
    p.setBrush(fill);
    p.drawRect(QRectF(8.5, 16.5, 13, 8));
    p.setPen(QPen(mark, 1));
    p.drawLine(QPointF(10.5, 19.5), QPointF(19.5, 19.5));
    p.drawLine(QPointF(10.5, 22), QPointF(17.5, 22));
    return img;
}

// A monitor.
QImage screen()
{
    QImage img = leer(28, 26);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(frame, 1.4));
    p.setBrush(QColor(60, 70, 85));
    p.drawRoundedRect(QRectF(2.5, 2.5, 23, 16), 1.5, 1.5);
    p.setBrush(QColor(170, 205, 240));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(4.5, 4.5, 19, 12));
    p.setPen(QPen(frame, 1.4));
    p.drawLine(QPointF(14, 18.5), QPointF(14, 22.5));
    p.drawLine(QPointF(8.5, 23), QPointF(19.5, 23));
    return img;
}

// A round button with a plus or a minus.
QImage plusMinus(bool plus)
{
    QImage img = leer(26, 26);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(frame, 1.2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(3.5, 3.5, 19, 19));
    p.setPen(QPen(mark, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
    if (plus)
        p.drawLine(QPointF(13, 8.5), QPointF(13, 17.5));
    return img;
}

// A shaded ball.
QImage kugel(const QColor &farbe)
{
    QImage img = leer(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(6, 5.5), 9);
    g.setColorAt(0, farbe.lighter(170));
    g.setColorAt(1, farbe.darker(120));
    p.setPen(QPen(farbe.darker(150), 0.8));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return img;
}
// A person with a green plus (new student).
QImage userAdd()
{
    QImage img = leer(26, 26);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 70, 90), 1));
    p.setBrush(QColor(120, 150, 200));
    p.drawEllipse(QRectF(6, 3, 9, 9));
    QPainterPath koerper;
    koerper.moveTo(2.5, 23.5);
    koerper.cubicTo(2.5, 14, 18.5, 14, 18.5, 23.5);
    koerper.closeSubpath();
    p.drawPath(koerper);
    p.setPen(QPen(QColor(30, 150, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20.5, 10), QPointF(20.5, 20));
    p.drawLine(QPointF(15.5, 15), QPointF(25.5 - 0.5, 15));
    return img;
}
} // namespace

// A small green arrow pointing down (store the picture).
QImage pfeil2Klein()
{
    QImage img = leer(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 100, 0), 1));
    p.setBrush(QColor(40, 160, 60));
    QPainterPath a;
    a.moveTo(5.5, 1.5);
    a.lineTo(10.5, 1.5);
    a.lineTo(10.5, 8.5);
    a.lineTo(14.5, 8.5);
    a.lineTo(8, 14.5);
    a.lineTo(1.5, 8.5);
    a.lineTo(5.5, 8.5);
    a.closeSubpath();
    p.drawPath(a);
    return img;
}

// Four coloured tiles in a 2 × 2 grid.
QImage applications()
{
    QImage img = leer(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(frame, 1));
    const QColor farben[4] = {QColor(220, 60, 50), QColor(60, 160, 70), mark, QColor(240, 190, 30)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(farben[i]);
        p.drawRoundedRect(QRectF(1.5 + 7 * (i % 2), 1.5 + 7 * (i / 2), 6, 6), 1.5, 1.5);
    }
    return img;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool ok = info().save(dir + QStringLiteral("/InfominiRot2.png"))
                    && dataDel().save(dir + QStringLiteral("/DataDel.png"))
                    && printer().save(dir + QStringLiteral("/print.png"))
                    && screen().save(dir + QStringLiteral("/Screen.png"))
                    && plusMinus(false).save(dir + QStringLiteral("/minus2mini1.png"))
                    && plusMinus(true).save(dir + QStringLiteral("/plus2mini.png"))
                    && kugel(QColor(240, 210, 0)).save(dir + QStringLiteral("/Kugelgelb2.png"))
                    && kugel(QColor(40, 100, 220)).save(dir + QStringLiteral("/Kugelblau2.png"))
                    && kugel(QColor(40, 170, 60)).save(dir + QStringLiteral("/Kugelgruen2.png"))
                    && kugel(QColor(205, 30, 30)).save(dir + QStringLiteral("/Kugelrot2.png"))
                    && kugel(QColor(235, 235, 235)).save(dir + QStringLiteral("/Kugelweiss.png"))
                    && kugel(QColor(255, 255, 255)).save(dir + QStringLiteral("/Kugelweiss3.png"))
                    && kugel(QColor(215, 20, 20)).save(dir + QStringLiteral("/Kugelrot1.png"))
                    && userAdd().save(dir + QStringLiteral("/user_add.png"))
                    && applications().save(dir + QStringLiteral("/applications.png"))
                    && pfeil2Klein().save(dir + QStringLiteral("/Pfeil2Klein.png"));
    return ok ? 0 : 1;
}
