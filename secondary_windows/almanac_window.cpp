// AlmanacWindow: the almanac page of a day in a window; see almanac_window.h.
#include "secondary_windows/almanac_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "almanac/almanac_page.h"
#include "core/date_arithmetic.h"
#include "core/palette.h"
#include "runtime/colour.h"
#include "runtime/song_font.h"
#include "runtime/window_script.h"

namespace {

// The text sizes: the body in the Song face's own bitmaps, the date large.
constexpr int kBodyPixels = 14;
constexpr int kDatePixels = 30;
constexpr int kAdvicePixels = 17;
constexpr int kHoursPerRow = 6;
// The hour table's columns that a cell of the small grid shows: the hour,
// its pair, its spirit and its clash (almanac_page.h).
constexpr int kHourCellColumns[4] = {0, 2, 4, 6};

QLabel* MakeLabel(QWidget* parent, const QString& name, int pixels, Ink ink = Ink::Black) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFont(SongFont(pixels));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QtColour(ink));
  label->setPalette(palette);
  return label;
}

void SetInk(QLabel* label, Ink ink) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QtColour(ink));
  label->setPalette(palette);
}

// Text: a text of the almanac's page, in the window's script.
QString Text(const std::string& text) { return InWindowScript(QString::fromStdString(text)); }

// WordsKeptWhole: a list of words separated by blanks (宜 沐浴 捕捉), in the
// window's script, with a word joiner (U+2060) between the characters of
// each word, so that a wrapped line breaks only between words: Qt would
// break a Chinese line between any two characters (修造 | 动土).
QString WordsKeptWhole(const std::string& words) {
  const QString text = Text(words);
  QString kept;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0 && text[i] != QLatin1Char(' ') && text[i - 1] != QLatin1Char(' ') && !text[i].isLowSurrogate())
      kept += QChar(0x2060);
    kept += text[i];
  }
  return kept;
}

}  // namespace

AlmanacWindow::AlmanacWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("黄历窗口"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(InWindowScript(QStringLiteral("黄历")));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QtColour(kWhiteRgb));
  setPalette(palette);

  auto* page = new QVBoxLayout(this);
  page->setSpacing(6);

  auto* top = new QHBoxLayout;
  auto* before = new QPushButton(this);
  SetScriptText(before, QStringLiteral("← 前一天"));
  before->setObjectName(QStringLiteral("前一天"));
  auto* after = new QPushButton(this);
  SetScriptText(after, QStringLiteral("后一天 →"));
  after->setObjectName(QStringLiteral("后一天"));
  for (QPushButton* button : {before, after}) {
    button->setFont(SongFont(kBodyPixels));
    button->setFocusPolicy(Qt::NoFocus);  // the window keeps ← and →
  }
  connect(before, &QPushButton::clicked, this, [this] { StepDay(-1); });
  connect(after, &QPushButton::clicked, this, [this] { StepDay(1); });
  date_ = MakeLabel(this, QStringLiteral("黄历日期"), kDatePixels);
  QFont dateFont = date_->font();
  dateFont.setBold(true);
  date_->setFont(dateFont);
  date_->setAlignment(Qt::AlignCenter);
  top->addWidget(before);
  top->addWidget(date_, 1);
  top->addWidget(after);
  page->addLayout(top);

  lunar_ = MakeLabel(this, QStringLiteral("黄历农历"), kBodyPixels + 2);
  lunar_->setAlignment(Qt::AlignCenter);
  page->addWidget(lunar_);

  auto* pairs = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    pairs_[i] = MakeLabel(this, QStringLiteral("黄历干支%1").arg(i), kBodyPixels + 2, Ink::Navy);
    nayins_[i] = MakeLabel(this, QStringLiteral("黄历纳音%1").arg(i), kBodyPixels);
    pairs_[i]->setAlignment(Qt::AlignCenter);
    nayins_[i]->setAlignment(Qt::AlignCenter);
    pairs->addWidget(pairs_[i], 0, i);
    pairs->addWidget(nayins_[i], 1, i);
  }
  page->addLayout(pairs);

  // The advice wraps; its lines are written smoothed, a little larger, since
  // the small bitmaps' line height is less than their glyphs' and wrapped
  // lines would touch.
  suitable_ = MakeLabel(this, QStringLiteral("黄历宜"), kAdvicePixels, Ink::Green);
  unsuitable_ = MakeLabel(this, QStringLiteral("黄历忌"), kAdvicePixels, Ink::Red);
  for (QLabel* advice : {suitable_, unsuitable_}) {
    advice->setWordWrap(true);
    page->addWidget(advice);
  }

  auto* lines = new QGridLayout;
  lines->setHorizontalSpacing(12);
  for (int i = 0; i < kLineCount; ++i) {
    lineHeads_[i] = MakeLabel(this, QStringLiteral("黄历行%1头").arg(i), kBodyPixels, Ink::Grey);
    lineTexts_[i] = MakeLabel(this, QStringLiteral("黄历行%1").arg(i), kBodyPixels);
    lines->addWidget(lineHeads_[i], i, 0, Qt::AlignTop);
    lines->addWidget(lineTexts_[i], i, 1);
  }
  lines->setColumnStretch(1, 1);
  page->addLayout(lines);

  // The twelve hours in a small grid, two rows of six; a 黄道 hour's cell is
  // filled with the selected day's colour and its name written in red.
  auto* hours = new QGridLayout;
  hours->setSpacing(2);
  for (int r = 0; r < 12; ++r) {
    auto* cell = new QFrame(this);
    cell->setObjectName(QStringLiteral("黄历时辰%1").arg(r));
    cell->setFrameShape(QFrame::Box);
    QPalette cellPalette = cell->palette();
    cellPalette.setColor(QPalette::WindowText, QtColour(kSilverRgb));
    cell->setPalette(cellPalette);
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(4, 3, 4, 3);
    column->setSpacing(1);
    for (int c = 0; c < 4; ++c) {
      hours_[r][c] = MakeLabel(cell, QStringLiteral("黄历时辰%1_%2").arg(r).arg(kHourCellColumns[c]), kBodyPixels - 2);
      hours_[r][c]->setAlignment(Qt::AlignCenter);
      column->addWidget(hours_[r][c]);
    }
    hours->addWidget(cell, r / kHoursPerRow, r % kHoursPerRow);
  }
  page->addLayout(hours);
  setFocusPolicy(Qt::StrongFocus);
  // Open when the reader picks another script: the page is written again.
  WhenScriptChanges(this, [this] {
    RewriteScriptTexts(this);
    ShowDay(day_);
  });
}

void AlmanacWindow::ShowDay(DateValue day) {
  day_ = static_cast<DateValue>(DayNumber(ClampDate(day)));
  const bool selectedDay = selected_ && DayNumber(ClampDate(*selected_)) == DayNumber(day_);
  const AlmanacPage page = selectedDay ? DescribeAlmanacPage(*selected_, PageHour::kMoment, changeover_)
                                       : DescribeAlmanacPage(day_, PageHour::kNone, changeover_);
  date_->setText(Text(page.dateText));
  SetInk(date_, page.day.numberInk);
  lunar_->setText(InWindowScript(QStringLiteral("农历 ")) + Text(page.lunarText));
  for (std::size_t i = 0; i < 4; ++i) {
    pairs_[i]->setText(Text(page.pairs[i]));
    nayins_[i]->setText(Text(page.nayins[i]));
  }
  suitable_->setText(WordsKeptWhole(page.suitable));
  unsuitable_->setText(WordsKeptWhole(page.unsuitable));
  suitable_->setVisible(!page.suitable.empty());
  unsuitable_->setVisible(!page.unsuitable.empty());
  for (std::size_t i = 0; i < kLineCount; ++i) {
    const bool shown = i < page.lines.size();
    lineHeads_[i]->setText(shown ? Text(page.lines[i].head) : QString());
    lineTexts_[i]->setText(shown ? Text(page.lines[i].text) : QString());
  }
  for (std::size_t r = 0; r < 12; ++r) {
    const bool yellow = page.yellowHours[r];
    QWidget* cell = hours_[r][0]->parentWidget();
    cell->setAutoFillBackground(true);
    QPalette cellPalette = cell->palette();
    cellPalette.setColor(QPalette::Window, yellow ? QtColour(kHighlightRgb) : QtColour(kWhiteRgb));
    cell->setPalette(cellPalette);
    cell->setToolTip(Text(page.hours[r][1] + " " + page.hours[r][3] + " " + page.hours[r][5]));
    for (std::size_t c = 0; c < 4; ++c) hours_[r][c]->setText(Text(page.hours[r][static_cast<std::size_t>(kHourCellColumns[c])]));
    SetInk(hours_[r][0], yellow ? Ink::Red : Ink::Black);
  }
  setWindowTitle(InWindowScript(QStringLiteral("黄历 ")) + Text(page.dateText));
  // The book's 忌 of a bad day wraps over several lines: the window grows to
  // the height its texts need at its width (a layout's minimum leaves the
  // wrapped labels out, and a squeezed page would draw its lines over each
  // other).
  if (const int needed = layout()->totalHeightForWidth(width()); needed > height()) resize(width(), needed);
}

void AlmanacWindow::StepDay(int days) { ShowDay(ClampDate(day_ + days)); }

void AlmanacWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: StepDay(-1); return;
    case Qt::Key_Right: StepDay(1); return;
    case Qt::Key_Escape: close(); return;
    default: QWidget::keyPressEvent(event);
  }
}

namespace {
QPointer<AlmanacWindow> openWindow;  // the one almanac window, while it is open
}  // namespace

AlmanacWindow* OpenAlmanacWindow() { return openWindow; }

AlmanacWindow* ShowAlmanacWindow(DateValue day, QWidget* owner, std::optional<DateValue> selected,
                                 OfficerChangeover changeover) {
  if (!openWindow) openWindow = new AlmanacWindow(owner);
  AlmanacWindow* open = openWindow;
  open->SetSelectedMoment(selected);
  open->SetOfficerChangeover(changeover);
  open->ShowDay(day);
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}
