#include "runtime/single_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <functional>
#include <utility>

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Application");

// PlatformDataFault: why platform_data is malformed, or empty when it is
// not. Only the keys this program reads are held to a type.
QString PlatformDataFault(const QVariantMap& data) {
  for (const char* key : {"activation-token", "desktop-startup-id"}) {
    const auto found = data.find(QLatin1String(key));
    if (found != data.end() && found->typeId() != QMetaType::QString)
      return QStringLiteral("platform_data's %1 is not a string").arg(QLatin1String(key));
  }
  return {};
}

// UsePlatformData: the launcher's activation token, for the window's next
// activation.
void UsePlatformData(const QVariantMap& data) {
  const QString token = data.value(QStringLiteral("activation-token")).toString();
  if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
}

// LocalFile: the absolute path of a file: URI that names a regular file
// this program can read; empty otherwise.
QString LocalFile(const QString& uri) {
  const QUrl url(uri, QUrl::StrictMode);
  if (!url.isValid() || !url.isLocalFile()) return {};
  const QFileInfo file(url.toLocalFile());
  if (!file.isAbsolute() || !file.isFile() || !file.isReadable()) return {};
  return file.absoluteFilePath();
}

// ApplicationInterface: org.freedesktop.Application, as the bus calls it.
// Each method checks its arguments whole before anything is done, answers,
// and leaves the work to the event loop's next turn.
class ApplicationInterface : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  ApplicationInterface(SingleInstance* owner, QStringList actions) : owner_(owner), actions_(std::move(actions)) {}

 public slots:
  Q_SCRIPTABLE void Activate(const QVariantMap& platformData) {
    if (Refused(PlatformDataFault(platformData))) return;
    Later(platformData, [owner = owner_] { emit owner->activationRequested(); });
  }

  Q_SCRIPTABLE void ActivateAction(const QString& name, const QVariantList& parameter,
                                   const QVariantMap& platformData) {
    QString fault = PlatformDataFault(platformData);
    if (!actions_.contains(name)) fault = QStringLiteral("there is no action \"%1\"").arg(name);
    if (!parameter.isEmpty()) fault = QStringLiteral("the action \"%1\" takes no parameter").arg(name);
    if (Refused(fault)) return;
    Later(platformData, [owner = owner_, name] { emit owner->actionRequested(name); });
  }

  Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData) {
    QString fault = PlatformDataFault(platformData);
    QStringList files;
    for (const QString& uri : uris) {
      files << LocalFile(uri);
      if (files.back().isEmpty()) {
        fault = QStringLiteral("%1 is not a file that can be read").arg(uri);
        break;
      }
    }
    if (uris.isEmpty()) fault = QStringLiteral("no file was given");
    if (Refused(fault)) return;
    Later(platformData, [owner = owner_, files] { emit owner->openRequested(files); });
  }

 private:
  // Refused: answers the call with InvalidArgs when there is a fault.
  bool Refused(const QString& fault) {
    if (fault.isEmpty()) return false;
    if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, fault);
    return true;
  }

  void Later(const QVariantMap& platformData, std::function<void()> work) {
    QTimer::singleShot(0, owner_, [platformData, work = std::move(work)] {
      UsePlatformData(platformData);
      work();
    });
  }

  SingleInstance* owner_;
  QStringList actions_;
};

}  // namespace

SingleInstance::SingleInstance(QString applicationId, QStringList actions, QObject* parent)
    : QObject(parent), applicationId_(std::move(applicationId)), actions_(std::move(actions)) {}

SingleInstance::~SingleInstance() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (owner_) bus.unregisterService(BusName(applicationId_));
  if (service_) bus.unregisterObject(ObjectPath(applicationId_));
}

QString SingleInstance::BusName(const QString& applicationId) { return applicationId; }

QString SingleInstance::ObjectPath(const QString& applicationId) {
  QString path = QLatin1Char('/') + applicationId;
  path.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('_'));
  return path;
}

SingleInstance::Claimed SingleInstance::Claim(const QString& action, const QVariantMap& platformData) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return Claimed::kNoBus;
  const QString name = BusName(applicationId_), path = ObjectPath(applicationId_);
  // The object before the name, so that a call that comes the moment the
  // name is this program's finds it.
  if (!service_) {
    service_ = std::make_unique<ApplicationInterface>(this, actions_);
    bus.registerObject(path, service_.get(), QDBusConnection::ExportScriptableSlots);
  }
  // Twice: the owner may end between the refused claim and the call.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> claimed = bus.interface()->registerService(
        name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (claimed.isValid() && claimed.value() == QDBusConnectionInterface::ServiceRegistered) {
      owner_ = true;
      return Claimed::kFirst;
    }
    QDBusMessage request = QDBusMessage::createMethodCall(name, path, kInterface,
                                                          action.isEmpty() ? QStringLiteral("Activate")
                                                                           : QStringLiteral("ActivateAction"));
    if (action.isEmpty()) {
      request << platformData;
    } else {
      request << action << QVariantList() << platformData;
    }
    const QDBusMessage answer = bus.call(request, QDBus::Block, kAnswerWaitMs);
    if (answer.type() == QDBusMessage::ReplyMessage) return Claimed::kHanded;
    if (answer.errorName() != QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") &&
        answer.errorName() != QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"))
      break;
  }
  bus.unregisterObject(path);
  service_.reset();
  return Claimed::kUnanswered;
}

#include "single_instance.moc"
