/*
 * Opens addresses for the user and, when no program takes one, shows a beep and a dialog naming
 * it. duBureau builds an Ouvreur whose opener creates one XdgOpen per address, parented to the
 * application and deleting itself when xdg-open ends. XdgOpen gives its answer once. The answer is
 * the exit status if xdg-open ends in time, "taken" when the delay passes first, or Qt's own
 * opener when xdg-open cannot start. ouvrirAdresse wraps the caller's `fini` in that answer, so
 * the message comes first and `fini` always follows.
 */
#include "common/bureau/ouvreur.h"

#include "common/alerte.h"
#include "l10n/localisation.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace Bureau
{

namespace
{

void signaler(const QUrl& adresse, QObject* parent)
{
    // A local file, a mailto address, and anything else is treated as a page.
    const QString explication = adresse.isLocalFile() ? Localisation::Txt_OuvrirFichierImposs()
                                : adresse.scheme() == u"mailto"
                                    ? Localisation::Txt_OuvrirEmailImposs()
                                    : Localisation::Txt_OuvrirPageImposs();
    Fncts::beepNbT(1);
    Fncts::DemandeDialogue d;
    d.message = Localisation::Txt_OuvertureImpossible() + u'\n' + Ouvreur::designation(adresse);
    d.explication = explication;
    d.action = Localisation::Btn_Ok();
    d.icone = Fncts::IconeAttention;
    d.parent = parent;
    Fncts::myDialogBox(d);
}

// One run of xdg-open. Qt's own opener answers true as soon as xdg-open
// starts, even when xdg-open then finds no program: its exit status is what
// tells, once it ends or the delay has passed.
class XdgOpen : public QObject
{
public:
    XdgOpen(const QUrl& adresse, std::function<void(bool)> issue, std::chrono::milliseconds delai)
        : QObject(qApp), m_issue(std::move(issue))
    {
        m_process.setProgram(QStringLiteral("xdg-open"));
        m_process.setArguments(
            {adresse.isLocalFile() ? adresse.toLocalFile() : adresse.toString(QUrl::FullyEncoded)});
        m_process.setStandardInputFile(QProcess::nullDevice());
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        // Only a normal exit with status 0 counts as opened; the object then frees itself.
        connect(&m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus etat) {
            rendre(etat == QProcess::NormalExit && code == 0);
            deleteLater();
        });
        connect(&m_process, &QProcess::errorOccurred, this,
                [this, adresse](QProcess::ProcessError erreur) {
                    // A failure to start is followed by no finished signal, so this handler must
                    // answer and delete the object itself.
                    if (erreur != QProcess::FailedToStart) return;
                    rendre(QDesktopServices::openUrl(adresse)); // no xdg-open: Qt's own ways
                    deleteLater();
                });
        m_delai.setSingleShot(true);
        // The timeout answers "taken" but keeps the object, which waits for finished or for the
        // application to quit.
        connect(&m_delai, &QTimer::timeout, this, [this] { rendre(true); });
        // Quitting reaches Abandonner here, and again from the destructor when qApp deletes its
        // children.
        connect(qApp, &QCoreApplication::aboutToQuit, this, &XdgOpen::Abandonner);
        m_delai.start(delai);
        m_process.start();
    }
    ~XdgOpen() override { Abandonner(); }

private:
    void rendre(bool ouvert)
    {
        m_delai.stop();
        // std::exchange empties m_issue, so the answer is given at most once. For example, a
        // timeout and a later exit with status 1 give only the first answer, true.
        if (auto issue = std::exchange(m_issue, {})) issue(ouvert);
    }
    // The program xdg-open started is a child of its own and stays.
    void Abandonner()
    {
        // The answer is dropped and the process signals cut before the kill, so no handler runs
        // while the process is killed.
        m_issue = {};
        m_process.disconnect(this);
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        // Waits at most one second for the killed process.
        m_process.waitForFinished(1000);
    }

    QProcess m_process;
    QTimer m_delai;
    std::function<void(bool)> m_issue;
};

} // namespace

Ouvreur Ouvreur::duBureau(std::chrono::milliseconds delai)
{
    return Ouvreur([delai](const QUrl& adresse, const std::function<void(bool)>& issue) {
        new XdgOpen(adresse, issue, delai);
    });
}

void Ouvreur::ouvrirAdresse(const QUrl& adresse, QObject* parent, std::function<void()> fini) const
{
    // The guard tells a window destroyed while waiting apart from no window given at all.
    const QPointer<QObject> fenetre = parent;
    const auto issue = [adresse, fenetre, avecParent = parent != nullptr,
                        fini = std::move(fini)](bool ouvert) {
        // With no parent, the message is shown unowned. With a parent since destroyed, no message
        // is shown. `fini` runs in either case.
        if (!ouvert && (!avecParent || fenetre)) signaler(adresse, fenetre);
        if (fini) fini();
    };
    // A default Ouvreur answers false at once, so every address is reported.
    if (m_systeme)
        m_systeme(adresse, issue);
    else
        issue(false);
}

QString Ouvreur::designation(const QUrl& adresse)
{
    if (adresse.isLocalFile()) return QDir::toNativeSeparators(adresse.toLocalFile());
    // For a mailto URL the decoded path is the address itself.
    if (adresse.scheme() == u"mailto") return adresse.path(QUrl::FullyDecoded);
    return adresse.toDisplayString();
}

} // namespace Bureau
