// Draws the program's own switch pictures into resources/pictures.
// Build and run by hand when a picture is to change:
//   g++ -std=c++20 -fPIC drawpictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o drawpictures
//   QT_QPA_PLATFORM=offscreen ./drawpictures ../../resources/pictures
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

static QImage canvas()
{
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QColor frame(110, 110, 110);
    const QColor fill(250, 250, 250);
    const QColor mark(20, 90, 200);

    auto square = [&](bool checked) {
        QImage img = canvas();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(frame, 1.2));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(3.5, 3.5, 13, 13), 2.5, 2.5);
        if (checked) {
            QPainterPath tick;
            tick.moveTo(6, 10);
            tick.lineTo(9, 13.5);
            tick.lineTo(15, 5.5);
            p.setPen(QPen(mark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
        return img;
    };
    auto round = [&](bool filled) {
        QImage img = canvas();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(frame, 1.2));
        p.setBrush(fill);
        p.drawEllipse(QRectF(3.5, 3.5, 13, 13));
        if (filled) {
            p.setPen(Qt::NoPen);
            p.setBrush(mark);
            p.drawEllipse(QRectF(6.5, 6.5, 7, 7));
        }
        return img;
    };
    // The exit button: a door with an arrow pointing out of it.
    auto exit = [&] {
        QImage img(29, 22, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(frame, 1.4));
        p.setBrush(fill);
        p.drawRect(QRectF(4.5, 2.5, 11, 17));
        p.setPen(QPen(mark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(10, 11), QPointF(24, 11));
        p.drawLine(QPointF(20, 7), QPointF(24, 11));
        p.drawLine(QPointF(20, 15), QPointF(24, 11));
        return img;
    };
    bool ok = exit().save(dir + QStringLiteral("/Exit.png"))
              && square(false).save(dir + QStringLiteral("/ButtonQuadr.png"))
              && square(true).save(dir + QStringLiteral("/ButtonQuadrChecked.png"))
              && round(true).save(dir + QStringLiteral("/round1.png"))
              && round(false).save(dir + QStringLiteral("/round2.png"));
    return ok ? 0 : 1;
}
