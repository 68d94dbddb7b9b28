// SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
// SPDX-License-Identifier: MIT

#include "themeicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// Dot-grid units: the rectangle (left, top) to (right, bottom) of CardIcon's
// inclusive dot ranges, as the area those dots cover.
QRectF dots(double left, double top, double right, double bottom)
{
    // The right and bottom get +1 because dot ranges are inclusive: dots(1, 5, 29, 26) spans (1,
    // 5) to (30, 27), 29 by 22 units.
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

// The card covers x 1 to 30 and y 5 to 27 of the 32-unit grid; the USB socket and jack reach below
// its bottom edge.
const QRectF Card = dots(1, 5, 29, 26);
constexpr double CardCorner = 1.2;
const QRectF Chip = dots(11, 11, 19, 19);
const QRectF UsbSocket = dots(12, 22, 17, 28);
const QRectF PowerJack = dots(21, 23, 24, 28);

class Painter
{
public:
    // The painter ends when this object is destroyed.
    Painter(QImage &image, int size)
        : m_painter(&image)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        // Maps the 32-unit grid onto the image: size 16 scales by 0.5, size 256 by 8.
        m_painter.scale(size / 32.0, size / 32.0);
    }

    // Later shapes cover earlier ones, so the order matters: the shadow first, then the board,
    // then the parts, with the socket and jack last so they lie over the board's lower edge.
    void paint()
    {
        shadow();
        board();
        // Two headers, x 3 to 6 and 26 to 29, each running from y 8 to 24.
        for (double left : {3.0, 26.0})
            header(dots(left, 8, left + 2, 23));
        // Shunts at left 10, 13, 16 and 19.
        for (double left = 10; left <= 19; left += 3)
            shunt(left);
        chip();
        // Each small part covers two dots across and one down.
        for (QPointF at : {QPointF(7, 12), QPointF(7, 16), QPointF(22, 14), QPointF(22, 18)})
            smallPart(dots(at.x(), at.y(), at.x() + 1, at.y()));
        led(QPointF(7.5, 25.5));
        usbSocket();
        powerJack();
    }

private:
    // The soft shadow of a card lying on the desk, lit from the upper left.
    void shadow()
    {
        m_painter.setPen(Qt::NoPen);
        // Four layers, each 0.3 larger and fainter (alpha 34, 28, 22, 16), offset down and right;
        // the overlaps darken towards the middle.
        for (int layer = 0; layer < 4; ++layer) {
            const double grow = 0.3 * layer;
            m_painter.setBrush(QColor(0, 0, 0, 34 - 6 * layer));
            m_painter.drawRoundedRect(Card.translated(1.7, 1.9).adjusted(-grow, -grow, grow, grow),
                                      CardCorner + grow, CardCorner + grow);
        }
    }

    // Solder mask over the board: lit along its top and left edges, in
    // shade along the others.
    void board()
    {
        // The rim gradient runs across the diagonal, and the inset face drawn over it leaves only
        // a 0.7-unit border of it showing.
        QLinearGradient rim(Card.topLeft(), Card.bottomRight());
        rim.setColorAt(0.0, QColor(86, 222, 86));
        rim.setColorAt(0.5, QColor(26, 150, 58));
        rim.setColorAt(1.0, QColor(0, 104, 96));
        m_painter.setBrush(rim);
        m_painter.drawRoundedRect(Card, CardCorner, CardCorner);

        const QRectF face = Card.adjusted(0.7, 0.7, -0.7, -0.7);
        QLinearGradient mask(face.topLeft(), face.bottomLeft());
        mask.setColorAt(0.0, QColor(22, 150, 44));
        mask.setColorAt(1.0, QColor(6, 116, 34));
        m_painter.setBrush(mask);
        // The corner radius shrinks by 0.5 to follow the inset.
        m_painter.drawRoundedRect(face, CardCorner - 0.5, CardCorner - 0.5);

        // Copper traces under the mask, from the headers towards the chip.
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(QPen(QColor(48, 170, 62), 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Four traces per side, at y 12.5, 14.5, 16.5 and 18.5, stepping up one unit to meet the
        // chip.
        for (int i = 0; i < 4; ++i) {
            const double y = 12.5 + 2 * i;
            // The left traces end at x 10, where the chip's left leads start (Chip.left() - 1);
            // the right ones end at 21, where the right leads end.
            m_painter.drawPolyline(QPolygonF({{6.0, y + 1.0}, {8.5, y + 1.0}, {10.0, y}}));
            m_painter.drawPolyline(QPolygonF({{26.0, y + 1.0}, {22.5, y + 1.0}, {21.0, y}}));
        }
        m_painter.setPen(Qt::NoPen);
    }

    // A pin header seen from above: black plastic with gold pins.
    void header(const QRectF &body)
    {
        QLinearGradient plastic(body.topLeft(), body.topRight());
        plastic.setColorAt(0.0, QColor(58, 58, 62));
        plastic.setColorAt(0.5, QColor(26, 26, 28));
        plastic.setColorAt(1.0, QColor(8, 8, 10));
        m_painter.setBrush(plastic);
        m_painter.drawRoundedRect(body, 0.35, 0.35);
        // Seven pins at y 9.5 to 21.5, two units apart, down the middle of the body.
        for (int i = 0; i < 7; ++i)
            goldPin(QPointF(body.center().x(), 9.5 + 2 * i), 0.95);
    }

    void goldPin(QPointF centre, double width)
    {
        // A square of the given width, centred on the point.
        const QRectF pin(centre - QPointF(width / 2, width / 2), QSizeF(width, width));
        QLinearGradient gold(pin.topLeft(), pin.bottomRight());
        gold.setColorAt(0.0, QColor(255, 250, 170));
        gold.setColorAt(0.45, QColor(246, 214, 40));
        gold.setColorAt(1.0, QColor(170, 128, 10));
        m_painter.setBrush(gold);
        m_painter.drawRect(pin);
    }

    // A jumper shunt on the top edge, with the free pin of its block beside it.
    void shunt(double left)
    {
        // The cap covers dots left to left + 1 and rows 7 to 8, trimmed slightly; its shadow is
        // drawn first, offset down and right.
        const QRectF cap = dots(left, 7, left + 1, 8).adjusted(0.05, -0.1, -0.05, 0.05);
        m_painter.setBrush(QColor(0, 0, 0, 60));
        m_painter.drawRoundedRect(cap.translated(0.3, 0.35), 0.4, 0.4);
        QLinearGradient plastic(cap.topLeft(), cap.bottomRight());
        plastic.setColorAt(0.0, QColor(196, 54, 44));
        plastic.setColorAt(0.5, QColor(140, 20, 18));
        plastic.setColorAt(1.0, QColor(92, 8, 8));
        m_painter.setBrush(plastic);
        m_painter.drawRoundedRect(cap, 0.4, 0.4);
        m_painter.setBrush(QColor(255, 190, 170, 120));
        m_painter.drawRect(QRectF(cap.left() + 0.35, cap.top() + 0.35, cap.width() - 0.7, 0.25));
        // The block's free pin sits just right of the cap.
        goldPin(QPointF(left + 2.5, 8.5), 0.8);
    }

    void chip()
    {
        m_painter.setBrush(QColor(0, 0, 0, 70));
        // The shadow is drawn before the leads and body so both cover it.
        m_painter.drawRect(Chip.translated(0.45, 0.5));
        // at takes 12.5, 14.5, 16.5 and 18.5: four leads per side, sixteen in all; each reaches
        // 0.15 under the body, which is drawn afterwards and hides that end.
        for (double at = 12.5; at < 19; at += 2) {
            metalLead(QRectF(at - 0.4, Chip.top() - 1.0, 0.8, 1.15));
            metalLead(QRectF(at - 0.4, Chip.bottom() - 0.15, 0.8, 1.15));
            metalLead(QRectF(Chip.left() - 1.0, at - 0.4, 1.15, 0.8));
            metalLead(QRectF(Chip.right() - 0.15, at - 0.4, 1.15, 0.8));
        }
        QLinearGradient body(Chip.topLeft(), Chip.bottomRight());
        body.setColorAt(0.0, QColor(64, 64, 68));
        body.setColorAt(0.4, QColor(30, 30, 33));
        body.setColorAt(1.0, QColor(10, 10, 12));
        m_painter.setBrush(body);
        m_painter.drawRoundedRect(Chip, 0.3, 0.3);
        // The pin-one dimple.
        QRadialGradient dimple(QPointF(12.6, 12.6), 0.7);
        dimple.setColorAt(0.0, QColor(150, 150, 154));
        dimple.setColorAt(1.0, QColor(70, 70, 74));
        m_painter.setBrush(dimple);
        m_painter.drawEllipse(QPointF(12.6, 12.6), 0.6, 0.6);
    }

    void metalLead(const QRectF &lead)
    {
        QLinearGradient metal(lead.topLeft(), lead.bottomRight());
        metal.setColorAt(0.0, QColor(246, 246, 246));
        metal.setColorAt(1.0, QColor(150, 152, 156));
        m_painter.setBrush(metal);
        m_painter.drawRect(lead);
    }

    // A small white part with tinned ends.
    void smallPart(const QRectF &body)
    {
        // Trimmed 0.1 top and bottom; the two grey end strips are each 0.45 wide.
        const QRectF part = body.adjusted(0, 0.1, 0, -0.1);
        m_painter.setBrush(QColor(0, 0, 0, 60));
        m_painter.drawRect(part.translated(0.25, 0.3));
        m_painter.setBrush(QColor(250, 250, 246));
        m_painter.drawRect(part);
        m_painter.setBrush(QColor(176, 178, 182));
        m_painter.drawRect(QRectF(part.left(), part.top(), 0.45, part.height()));
        m_painter.drawRect(QRectF(part.right() - 0.45, part.top(), 0.45, part.height()));
    }

    void led(QPointF centre)
    {
        // The glow fades to fully transparent at radius 1.6; the lens gradient's centre is moved
        // up and left to give a highlight.
        QRadialGradient glow(centre, 1.6);
        glow.setColorAt(0.0, QColor(190, 255, 170, 220));
        glow.setColorAt(0.5, QColor(90, 255, 80, 110));
        glow.setColorAt(1.0, QColor(60, 255, 60, 0));
        m_painter.setBrush(glow);
        m_painter.drawEllipse(centre, 1.6, 1.6);
        QRadialGradient lens(centre - QPointF(0.15, 0.15), 0.6);
        lens.setColorAt(0.0, QColor(236, 255, 226));
        lens.setColorAt(1.0, QColor(40, 230, 40));
        m_painter.setBrush(lens);
        m_painter.drawEllipse(centre, 0.55, 0.55);
    }

    // The steel shell of the USB socket, over the board's lower edge.
    void usbSocket()
    {
        // The socket spans x 12 to 18 and y 22 to 29, reaching past the card's bottom at 27.
        m_painter.setBrush(QColor(0, 0, 0, 70));
        m_painter.drawRect(UsbSocket.translated(0.5, 0.4));
        QLinearGradient steel(UsbSocket.topLeft(), UsbSocket.topRight());
        steel.setColorAt(0.0, QColor(150, 152, 156));
        steel.setColorAt(0.12, QColor(232, 233, 235));
        steel.setColorAt(0.55, QColor(200, 202, 205));
        steel.setColorAt(1.0, QColor(120, 122, 126));
        m_painter.setBrush(steel);
        m_painter.drawRoundedRect(UsbSocket, 0.3, 0.3);
        m_painter.setBrush(QColor(255, 255, 255));
        // The opening covers dots 13 to 16 on row 23, thinned by 0.15 top and bottom.
        m_painter.drawRoundedRect(dots(13, 23, 16, 23).adjusted(0, 0.15, 0, -0.15), 0.2, 0.2);
        // Pressed ribs down the shell.
        m_painter.setPen(QPen(QColor(140, 142, 146), 0.2));
        for (double x : {13.6, 16.4})
            m_painter.drawLine(QPointF(x, 24.8), QPointF(x, 28.2));
        m_painter.setPen(Qt::NoPen);
    }

    void powerJack()
    {
        m_painter.setBrush(QColor(0, 0, 0, 80));
        m_painter.drawRect(PowerJack.translated(0.5, 0.4));
        QLinearGradient plastic(PowerJack.topLeft(), PowerJack.topRight());
        plastic.setColorAt(0.0, QColor(66, 66, 70));
        plastic.setColorAt(0.35, QColor(34, 34, 36));
        plastic.setColorAt(1.0, QColor(10, 10, 12));
        m_painter.setBrush(plastic);
        m_painter.drawRoundedRect(PowerJack, 0.35, 0.35);
        // The barrel covers dots 22 to 23 on row 24, as a rounded bar on the jack.
        const QRectF barrel = dots(22, 24, 23, 24).adjusted(0, -0.1, 0, 0.1);
        QLinearGradient metal(barrel.topLeft(), barrel.bottomLeft());
        metal.setColorAt(0.0, QColor(200, 202, 206));
        metal.setColorAt(1.0, QColor(110, 112, 116));
        m_painter.setBrush(metal);
        m_painter.drawRoundedRect(barrel, 0.5, 0.5);
    }

    QPainter m_painter;
};

} // namespace

QImage ThemeIcon::render(int size)
{
    // Painting goes into premultiplied ARGB; the result is converted to plain ARGB32 on return.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The temporary Painter is destroyed at the end of this statement, which ends the QPainter
    // before the image is converted.
    Painter(image, size).paint();
    return image.convertToFormat(QImage::Format_ARGB32);
}
