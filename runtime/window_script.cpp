#include "runtime/window_script.h"

#include <QAction>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/control_text.h"
#include "script/script_converter.h"

namespace {

// The simplified text an object keeps, under this property name.
constexpr char kSimplifiedText[] = "qorvelSimplifiedText";

Script inForce = Script::Simplified;
std::unique_ptr<ScriptConverter> converter;  // null in simplified script

// The rewrites of WhenScriptChanges, each with its owner.
std::vector<std::pair<QPointer<QObject>, std::function<void()>>>& Rewrites() {
  static std::vector<std::pair<QPointer<QObject>, std::function<void()>>> rewrites;
  return rewrites;
}

// The user's names kept as typed (KeepNamesAsTyped).
QStringList& KeptNames() {
  static QStringList names;
  return names;
}

// The region's holiday names kept as written (KeepHolidayNamesAsWritten).
QStringList& KeptHolidayNames() {
  static QStringList names;
  return names;
}

void CallRewrites() {
  std::erase_if(Rewrites(), [](const auto& r) { return r.first.isNull(); });
  // A copy: a rewrite may register another or close its window.
  const auto rewrites = Rewrites();
  for (const auto& [owner, rewrite] : rewrites) {
    if (owner) rewrite();
  }
}

void WriteText(QObject* target, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(target)) {
    action->setText(text);
  } else if (auto* control = qobject_cast<QWidget*>(target)) {
    SetControlText(control, text);
  }
}

QString PresentText(const QObject* target) {
  if (const auto* action = qobject_cast<const QAction*>(target)) return action->text();
  if (const auto* control = qobject_cast<const QWidget*>(target)) return ControlText(control);
  return {};
}

}  // namespace

Script SetWindowScript(Script script, const std::string& configFolder) {
  const Script before = inForce;
  converter.reset();
  inForce = Script::Simplified;
  if (script != Script::Simplified) {
    try {
      converter = std::make_unique<ScriptConverter>(script, configFolder);
      inForce = script;
    } catch (const ScriptError& e) {
      qWarning("qorvel: %s; the window stays in simplified script", e.what());
    }
  }
  if (inForce != before) CallRewrites();
  return inForce;
}

Script WindowScript() { return inForce; }

QString InWindowScript(const QString& text) {
  if (!converter) return text;
  try {
    return QString::fromStdString((*converter)(text.toStdString()));
  } catch (const ScriptError&) {
    return text;
  }
}

QString InWindowScriptKeeping(const QString& text, const QStringList& kept) {
  if (!converter) return text;
  std::vector<std::string> keptTexts;
  for (const QString& k : kept) keptTexts.push_back(k.toStdString());
  try {
    return QString::fromStdString(converter->Keeping(text.toStdString(), keptTexts));
  } catch (const ScriptError&) {
    return text;
  }
}

void KeepNamesAsTyped(QStringList names) { KeptNames() = std::move(names); }

void KeepHolidayNamesAsWritten(QStringList names) { KeptHolidayNames() = std::move(names); }

QString InWindowScriptKeepingNames(const QString& text) {
  if (!converter) return text;
  if (KeptHolidayNames().isEmpty()) return InWindowScriptKeeping(text, KeptNames());
  return InWindowScriptKeeping(text, KeptNames() + KeptHolidayNames());
}

void WhenScriptChanges(QObject* owner, std::function<void()> rewrite) {
  if (owner != nullptr) Rewrites().emplace_back(QPointer<QObject>(owner), std::move(rewrite));
}

void SetScriptText(QObject* target, const QString& simplified) {
  if (target == nullptr) return;
  target->setProperty(kSimplifiedText, simplified);
  WriteText(target, InWindowScript(simplified));
}

void KeepScriptText(QObject* target) {
  if (target != nullptr) target->setProperty(kSimplifiedText, PresentText(target));
}

void RewriteScriptTexts(QObject* root) {
  if (root == nullptr) return;
  QList<QObject*> objects = root->findChildren<QObject*>();
  objects.prepend(root);
  // The texts are gathered before any is written: writing an edit box's
  // text replaces objects inside it, which the list would still hold.
  QList<std::pair<QPointer<QObject>, QString>> texts;
  for (QObject* o : objects) {
    const QVariant simplified = o->property(kSimplifiedText);
    if (simplified.isValid()) texts.append({QPointer<QObject>(o), simplified.toString()});
  }
  for (const auto& [o, simplified] : texts) {
    if (o) WriteText(o, InWindowScript(simplified));
  }
}
