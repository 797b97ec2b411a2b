// The page as PDF and PNG bytes; see page_files.h.
#include "secondary_windows/page_files.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "secondary_windows/page_painter.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPngPixelsPerInch = 96;

QPageSize SheetOf(const Page& page) {
  // A size that is a standard one (A4, Letter, A3) is named as that one.
  return QPageSize(QSizeF(page.width, page.height), QPageSize::Millimeter);
}

}  // namespace

QByteArray PagesAsPdf(const std::vector<Page>& pages, const QString& title) {
  QByteArray bytes;
  if (pages.empty()) return bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Qorvel"));
    writer.setPageSize(SheetOf(pages.front()));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const Page& page = pages[i];
      if (i > 0) {
        writer.setPageSize(SheetOf(page));
        writer.newPage();
      }
      const double pixelsPerMillimetre = writer.resolution() / kMillimetresPerInch;
      PaintPage(painter, page, QRectF(0, 0, page.width * pixelsPerMillimetre, page.height * pixelsPerMillimetre));
    }
  }  // the painter ends and the writer finishes the document here
  return bytes;
}

QByteArray PageAsPng(const Page& page, double pixelRatio) {
  const double pixelsPerMillimetre = kPngPixelsPerInch * pixelRatio / kMillimetresPerInch;
  const QSize size(static_cast<int>(std::ceil(page.width * pixelsPerMillimetre - 1e-6)),
                   static_cast<int>(std::ceil(page.height * pixelsPerMillimetre - 1e-6)));
  QImage image(size, QImage::Format_RGB32);
  const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerMillimetre * 1000));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintPage(painter, page, QRectF(0, 0, page.width * pixelsPerMillimetre, page.height * pixelsPerMillimetre));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}
