#include "main_window/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>

#include "chrome/about_window.h"
#include "chrome/caption_bar.h"
#include "chrome/maker_info.h"
#include "chrome/program_pictures.h"
#include "core/date_value.h"
#include "runtime/colour.h"
#include "runtime/drawing_board.h"
#include "runtime/event_loop.h"
#include "runtime/number_box.h"
#include "runtime/press_hook.h"
#include "runtime/song_font.h"
#include "runtime/window_script.h"

namespace {

QPointer<QWidget> mainWindow;

const QColor kNavy = QtColour(kNavyRgb);
const QColor kRed = QtColour(kRedRgb);
const QColor kBlue = QtColour(kBlueRgb);
const QColor kBlack = QtColour(kBlackRgb);
const QColor kWhite = QtColour(kWhiteRgb);

// One label of the layout: text colour, and a background only when given.
QLabel* Label(QWidget* parent, const char* name, QRect r, const QString& text, QColor ink,
              QColor paper = QColor(), int songPixels = 0) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(r);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, ink);
  if (paper.isValid()) {
    pal.setColor(QPalette::Window, paper);
    label->setAutoFillBackground(true);
  }
  label->setPalette(pal);
  if (songPixels > 0) label->setFont(SongFont(songPixels));
  if (!text.isEmpty()) KeepScriptText(label);  // written again when the script changes
  return label;
}

QFrame* ShapeBox(QWidget* parent, const char* name, QRect r) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromUtf8(name));
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  frame->setGeometry(r);
  return frame;
}

// An edit box for a whole number: navy on white, spin buttons beside it.
NumberBox* NumberField(QWidget* parent, const char* name, QRect r, int maxLength, int lower, int upper,
                       Qt::Alignment align, int songPixels) {
  auto* box = new NumberBox(parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setGeometry(r);
  box->SetMaxLength(maxLength);
  box->SetSpinBounds(lower, upper);
  box->setAlignment(align | Qt::AlignVCenter);
  box->setFrame(true);
  QPalette pal = box->palette();
  pal.setColor(QPalette::Text, kNavy);
  pal.setColor(QPalette::Base, kWhite);
  box->setPalette(pal);
  if (songPixels > 0) box->setFont(SongFont(songPixels));
  MakeSpinButtons(box);
  return box;
}

template <typename Button>
Button* SmallButton(QWidget* parent, const char* name, QRect r, bool on) {
  auto* button = new Button(parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setGeometry(r);
  button->setChecked(on);
  return button;
}

}  // namespace

WindowRef MainWindow() { return mainWindow.data(); }

void OnMainCaptionMouseMove() {
  WindowRef main = appState.mainFrameWindow;
  if (!main) return;
  UpdateCaptionHover(main, main->findChild<QWidget*>(QStringLiteral("画板1")));

  // The grid-click reset (see OnDayFieldChanged): the pointer has left the grid.
  const QWidget* grid = main->findChild<QWidget*>(QStringLiteral("日期画板"));
  if (!grid) return;
  const QPoint m = PointerPosition();
  const QPoint origin = main->geometry().topLeft();  // client (0, 0) on screen
  const QRect g = grid->geometry();
  if (m.x() < origin.x() + g.x() || m.x() > origin.x() + g.x() + g.width()) appState.dayFromGridClick = 0;
  if (m.y() < origin.y() + g.y() || m.y() > origin.y() + g.y() + g.height()) appState.dayFromGridClick = 0;
}

QWidget* FindControl(WindowRef window, const QString& name) {
  if (!window) return nullptr;
  return window->findChild<QWidget*>(name);
}

WindowRef CreateMainWindow() {
  auto* w = new QWidget(nullptr, Qt::Window);
  mainWindow = w;
  w->setObjectName(QStringLiteral("主窗口"));
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowTitle(QString::fromUtf8(kProgramTitle) + QLatin1Char(' ') + QString::fromUtf8(kMakerWebsite));
  w->setWindowIcon(ProgramWindowIcon());
  w->setGeometry(50, 50, 556, 456);

  // The caption board: frame, caption bar and background (ApplyWindowSkin
  // stretches it over the whole window).
  auto* caption = new DrawingBoard(w);
  caption->setObjectName(QStringLiteral("画板1"));
  caption->setGeometry(199, 16, 32, 16);
  QObject::connect(caption, &DrawingBoard::mouseMoved, w, [](QPoint) { OnMainCaptionMouseMove(); });
  QObject::connect(caption, &DrawingBoard::leftPressed, w,
                   [w, caption](QPoint) { OnCaptionPress(w, caption); });

  // The information panel.
  ShapeBox(w, "外形框4", QRect(8, 40, 421, 96));
  Label(w, "标签1", QRect(12, 46, 200, 20), QString(), kNavy, kWhite, 14);
  Label(w, "标签2", QRect(224, 46, 200, 20), QString(), kNavy, kWhite, 14);
  Label(w, "标签4", QRect(152, 76, 128, 20), QString(), kNavy, kWhite, 14);
  Label(w, "标签3", QRect(12, 108, 412, 20), QString(), kRed, kWhite, 14);

  // Weekday headers; the grid layout moves them over its columns.
  static const char* const kWeekdays[7] = {"星期日", "星期一", "星期二", "星期三",
                                           "星期四", "星期五", "星期六"};
  static const int kWeekdayLefts[7] = {8, 68, 128, 186, 246, 306, 365};
  for (int i = 0; i < 7; ++i) {
    QColor ink = i == 0 ? kRed : (i == 6 ? kBlue : kBlack);
    QLabel* day = Label(w, kWeekdays[i], QRect(kWeekdayLefts[i], 140, 61, 24), QString::fromUtf8(kWeekdays[i]), ink,
                        QColor(), 12);
    day->setAlignment(Qt::AlignCenter);
  }

  // The month grid. Its press handler (the day selection) is bound where
  // the grid is drawn. A right-click on it offers its checkable item and the
  // anniversaries of the day under the pointer (OnGridContextMenu).
  auto* grid = new DrawingBoard(w);
  grid->setObjectName(QStringLiteral("日期画板"));
  grid->setGeometry(8, 164, 421, 241);
  grid->setFont(SongFont(12));
  auto* holidays = new QAction(QStringLiteral("显示节假日安排"), grid);
  holidays->setObjectName(QStringLiteral("节假日菜单项"));
  holidays->setCheckable(true);
  holidays->setChecked(true);
  KeepScriptText(holidays);
  grid->addAction(holidays);
  auto* folkDays = new QAction(QStringLiteral("显示民俗节日"), grid);
  folkDays->setObjectName(QStringLiteral("民俗节日菜单项"));
  folkDays->setCheckable(true);
  KeepScriptText(folkDays);
  grid->addAction(folkDays);
  auto* mondayFirst = new QAction(QStringLiteral("每周从星期一开始"), grid);
  mondayFirst->setObjectName(QStringLiteral("周一菜单项"));
  mondayFirst->setCheckable(true);
  KeepScriptText(mondayFirst);
  grid->addAction(mondayFirst);
  auto* officersAsPrinted = new QAction(QStringLiteral("建除按节气交接"), grid);
  officersAsPrinted->setObjectName(QStringLiteral("建除交节菜单项"));
  officersAsPrinted->setCheckable(true);
  KeepScriptText(officersAsPrinted);
  grid->addAction(officersAsPrinted);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);

  // Date entry.
  ShapeBox(w, "外形框2", QRect(436, 40, 112, 200));
  SmallButton<QRadioButton>(w, "阳历选框", QRect(448, 49, 13, 13), true);
  Label(w, "年1", QRect(464, 46, 24, 18), QStringLiteral("阳历"), kBlack, QColor(), 12);
  SmallButton<QRadioButton>(w, "阴框", QRect(496, 49, 13, 13), false);
  Label(w, "年2", QRect(512, 46, 24, 18), QStringLiteral("阴历"), kBlack, QColor(), 12);
  Label(w, "闰", QRect(464, 70, 24, 18), QString(), kBlack, QColor(), 12);
  SmallButton<QCheckBox>(w, "闰月选择框", QRect(496, 72, 13, 13), false)->setEnabled(false);
  Label(w, "年3", QRect(512, 70, 24, 18), QStringLiteral("闰月"), kBlack, QColor(), 12);
  SmallButton<QCheckBox>(w, "干支选框", QRect(448, 98, 13, 13), false);
  Label(w, "年4", QRect(464, 96, 24, 18), QStringLiteral("干支"), kBlack, QColor(), 12);
  SmallButton<QCheckBox>(w, "月建选框", QRect(496, 98, 13, 13), false);
  Label(w, "年5", QRect(512, 96, 24, 18), QStringLiteral("月建"), kBlack, QColor(), 12);
  Label(w, "属相签", QRect(448, 120, 12, 18), QString(), kBlack, QColor(), 12);

  NumberField(w, "年编辑框", QRect(468, 118, 35, 22), 4, kFirstYear, kLastYear, Qt::AlignLeft, 14)
      ->SetText(QStringLiteral("2000"));
  NumberField(w, "月编辑框", QRect(481, 142, 22, 22), 2, 1, 12, Qt::AlignHCenter, 14);
  NumberField(w, "日编辑框", QRect(481, 166, 22, 22), 2, 1, 31, Qt::AlignHCenter, 14);
  NumberField(w, "时编辑框", QRect(481, 190, 22, 22), 2, 0, 23, Qt::AlignHCenter, 14);
  NumberField(w, "分编辑框", QRect(481, 214, 22, 22), 2, 0, 59, Qt::AlignHCenter, 14);
  static const char* const kUnits[5] = {"年", "月", "日", "时", "分"};
  static const int kUnitTops[5] = {119, 142, 165, 188, 214};
  for (int i = 0; i < 5; ++i)
    Label(w, kUnits[i], QRect(526, kUnitTops[i], 12, 18), QString::fromUtf8(kUnits[i]), kBlack, QColor(), 12);

  // The description and advice text.
  QFrame* textFrame = ShapeBox(w, "外形框3", QRect(436, 248, 112, 200));
  auto* text = new QPlainTextEdit(textFrame);
  text->setObjectName(QStringLiteral("编辑框1"));
  text->setGeometry(4, 4, 104, 188);
  text->setFrameShape(QFrame::NoFrame);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text->setTabChangesFocus(true);  // Tab moves on to the next control, as everywhere else
  QPalette textPal = text->palette();
  textPal.setColor(QPalette::Base, kWhite);
  textPal.setColor(QPalette::Text, kBlack);
  text->setPalette(textPal);

  // The solar-term line.
  ShapeBox(w, "外形框1", QRect(8, 416, 312, 32));
  NumberField(w, "节气编辑框", QRect(19, 424, 23, 18), 2, 1, 24, Qt::AlignHCenter, 12);
  Label(w, "节气时间标签", QRect(73, 427, 239, 13), QString(), kNavy, kWhite, 12);

  // The maker's logo; a press opens the About window.
  ShapeBox(w, "外形框6", QRect(328, 416, 101, 32));
  auto* logo = new QLabel(w);
  logo->setObjectName(QStringLiteral("图片框2"));
  logo->setGeometry(362, 425, 64, 15);
  logo->setPixmap(LogoPixmap(&MainLogoPicture, logo->devicePixelRatioF()));
  ConnectLeftPress(logo, [](QPoint) { OpenAboutWindow(); });
  return w;
}
