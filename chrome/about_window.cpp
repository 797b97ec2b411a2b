#include "chrome/about_window.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QUrl>
#include <QWidget>

#include "chrome/apply_window_skin.h"
#include "chrome/caption_bar.h"
#include "chrome/maker_info.h"
#include "chrome/program_pictures.h"
#include "runtime/colour.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"
#include "runtime/event_loop.h"
#include "runtime/hyperlink_box.h"
#include "runtime/song_font.h"
#include "runtime/window_script.h"

namespace {

QLabel* Label(QWidget* parent, const char* name, QRect r, const QString& text) {
  auto* label = new QLabel(parent);
  SetScriptText(label, text);
  label->setObjectName(QString::fromUtf8(name));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(r);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, QtColour(kBlackRgb));
  label->setPalette(pal);
  return label;
}

}  // namespace

QString AboutText() {
  const QString crlf = QStringLiteral("\r\n");
  const QString four(4, QLatin1Char(' '));
  return QString() + crlf +                                                      // 1
         QString(14, QLatin1Char(' ')) + QString::fromUtf8(kProgramTitle) + crlf +  // 2
         crlf +                                                                  // 3
         // The description breaks after its second clause: as one line it
         // is wider than the box, which would leave "使用。" alone below.
         four + QStringLiteral("本软件是完全自主开发，用以赠送亲朋好友，") + crlf +  // 4
         four + QStringLiteral("请大家放心使用。") + crlf +                       // 5
         crlf +                                                                  // 6
         four + QString::fromUtf8(kMakerContactLine) + crlf +                    // 7
         crlf +                                                                  // 8
         four + QStringLiteral("欢迎访问公司网站") + QString::fromUtf8(kMakerWebsite);  // 9
}

WindowRef CreateAboutWindow() {
  auto* about = new QWidget(nullptr, Qt::Window);
  about->setObjectName(QStringLiteral("版本信息窗口"));
  about->setAttribute(Qt::WA_DeleteOnClose);
  about->setWindowModality(Qt::ApplicationModal);
  about->setWindowTitle(InWindowScript(QStringLiteral("版本信息")));
  about->setWindowIcon(ProgramWindowIcon());
  about->setGeometry(50, 50, 425, 377);

  auto* board = new DrawingBoard(about);
  board->setObjectName(QStringLiteral("画板1"));
  board->setGeometry(16, 16, 120, 24);
  QObject::connect(board, &DrawingBoard::mouseMoved, about,
                   [about, board](QPoint) { UpdateCaptionHover(about, board); });
  QObject::connect(board, &DrawingBoard::leftPressed, about,
                   [about, board](QPoint) { OnCaptionPress(about, board); });

  auto* logo = new QLabel(about);
  logo->setObjectName(QStringLiteral("图片框1"));
  logo->setGeometry(264, 40, 120, 50);
  logo->setPixmap(LogoPixmap(&AboutLogoPicture, logo->devicePixelRatioF()));

  Label(about, "标签1", QRect(260, 88, 136, 24), QString::fromUtf8(kMakerLogoLine));
  Label(about, "标签4", QRect(16, 88, 64, 24), QStringLiteral("服务邮箱："));
  QLabel* mail = MakeHyperlinkBox(about, QString::fromUtf8(kMakerEmail),
                                  QUrl(QStringLiteral("mailto:") + QString::fromUtf8(kMakerEmail)));
  mail->setObjectName(QStringLiteral("超级链接框2"));
  mail->setGeometry(86, 88, 130, 24);
  Label(about, "标签3", QRect(16, 112, 64, 24), QStringLiteral("公司网站："));
  QLabel* site = MakeHyperlinkBox(about, QString::fromUtf8(kMakerWebsite), QUrl(QString::fromUtf8(kMakerWebsiteUrl)));
  site->setObjectName(QStringLiteral("超级链接框1"));
  site->setGeometry(84, 112, 154, 24);

  auto* text = new QPlainTextEdit(about);
  text->setObjectName(QStringLiteral("编辑框1"));
  text->setGeometry(8, 136, 408, 232);
  text->setReadOnly(true);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setFont(SongFont(14));
  QPalette pal = text->palette();
  pal.setColor(QPalette::Base, QtColour(kWhiteRgb));
  pal.setColor(QPalette::Text, QtColour(kBlackRgb));
  text->setPalette(pal);
  return about;
}

void OnAboutWindowCreated(WindowRef about) {
  ApplyWindowSkin(about, about->findChild<QWidget*>(QStringLiteral("画板1")), ProgramIcon());
  SetScriptText(about->findChild<QWidget*>(QStringLiteral("编辑框1")), AboutText());
  // Open when the script changes: its texts are written again at once.
  WhenScriptChanges(about, [about] {
    about->setWindowTitle(InWindowScript(QStringLiteral("版本信息")));
    RewriteScriptTexts(about);
  });
}

void OpenAboutWindow() {
  WindowRef about = CreateAboutWindow();
  OnAboutWindowCreated(about);
  RunModalWindow(about);
}
