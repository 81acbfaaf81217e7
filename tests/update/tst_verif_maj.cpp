// The update check against a real HTTPS server on 127.0.0.1: the answer read
// and shown (about/vrf_ver_maj.h, as the window shows it) in both modes, the
// certificate checked, the time-out, the wait for an idle program.
#include "about/vrf_ver_maj.h"
#include "common/dialogues_ouverts.h"
#include "l10n/localisation.h"
#include "tests/support/test_support.h"
#include "tests/update/serveur_https.h"
#include "update/verif_maj.h"

#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace
{

// A version file with `version` on its version line and `suite` after it.
QByteArray fichier(const QByteArray& version, const QByteArray& suite = "-- un -- deux\n")
{
    return "Release Notes Quorisel\r\nhttps://www.sarnik.fr/quorisel.html\r\n" + version + "\r\n" +
           suite;
}

// The two "--" items of fichier's default text, as the dialog's explication shows them.
const QString NotesUnDeux = QStringLiteral("\u2022 un\n\u2022 deux");

} // namespace

// Each data row runs against one HTTPS server shared by the whole test case. Each row sets the
// page that server sends, and init resets its silence.
class TstVerifMaJ : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void reponse_data();
    void reponse();
    void echec_data();
    void echec();
    void explication_data();
    void explication();
    void attendLaFinDesDialogues();
    void lancementSelonLeJour_data();
    void lancementSelonLeJour();

private:
    // `confiance` adds the server's self-signed certificate to the trusted ones. An empty
    // `adresse` means the server's version file.
    std::unique_ptr<VerifMaJ> nouvelleVerif(bool confiance = true, const QUrl& adresse = {});
    // Runs one check and waits until its outcome was read.
    bool verifier(VerifMaJ& verif);

    // Made once in initTestCase, because creating it runs openssl.
    std::unique_ptr<ServeurHttps> m_serveur;
    // The addresses the dialog asked to open, recorded instead of being opened.
    QList<QUrl> m_ouvertes;
    QObject m_fenetre; // the window the check belongs to
};

void TstVerifMaJ::initTestCase()
{
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    m_serveur = std::make_unique<ServeurHttps>();
    QVERIFY2(m_serveur->pret(), "openssl could not make the test certificate");
}

// Called before each row, so an opened address or a silent server from a previous row cannot leak
// into the next one.
void TstVerifMaJ::init()
{
    m_ouvertes.clear();
    m_serveur->setMuet(false);
}

std::unique_ptr<VerifMaJ> TstVerifMaJ::nouvelleVerif(bool confiance, const QUrl& adresse)
{
    // Shows the answer through vrfVerMaJ with the localized texts, as the window does. Only the
    // opening of addresses is replaced, by a record in m_ouvertes.
    const auto montrer = [this](const Fncts::AnnonceMaJ& annonce, bool discret) {
        Fncts::vrfVerMaJ(
            annonce, discret, Fncts::textesVerMaJLocalises(),
            [this](const QUrl& u) { m_ouvertes << u; }, &m_fenetre);
    };
    auto verif = std::make_unique<VerifMaJ>(montrer, &m_fenetre,
                                            adresse.isEmpty() ? m_serveur->adresse() : adresse);
    // Without it the check cannot trust the server's certificate, and the TLS handshake fails;
    // echec relies on this.
    if (confiance) verif->setCertificatsConfiance({m_serveur->certificat()});
    return verif;
}

bool TstVerifMaJ::verifier(VerifMaJ& verif)
{
    // The spy exists before demander, so a `traite` emitted during that call is not missed.
    QSignalSpy traite(&verif, &VerifMaJ::traite);
    verif.demander();
    // False after 30 s without `traite`, which the callers' QVERIFY turns into a failure.
    return traite.wait(30000);
}

void TstVerifMaJ::reponse_data()
{
    QTest::addColumn<int>("statut");
    QTest::addColumn<QByteArray>("corps");
    QTest::addColumn<bool>("aLaDemande");
    QTest::addColumn<Fncts::ReponseDialogue>("reponseDialogue");
    // When not empty, exactly one dialog is expected.
    QTest::addColumn<QString>("message"); // empty: no dialog
    QTest::addColumn<QString>("explication");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("ouverte"); // the address opened, if any

    const QString nouv = QStringLiteral("Une nouvelle mise à jour est disponible.");
    const QString aJour = QStringLiteral("Cette version est à jour.");
    const QString impo =
        QStringLiteral("Impossible de vérifier les mises à jour pour le moment, veuillez vérifier "
                       "votre connexion internet ou réessayer plus tard.");
    // The history address follows the server's version file address, so it depends on the port the
    // server got.
    const QString historique =
        m_serveur->adresse(QStringLiteral("/Tarn/NtVers/Quorisel_AffV.html")).toString();
    const QString site = QStringLiteral("https://www.sarnik.fr/quorisel.html");

    QTest::newRow("nouvelle version, à la demande, Site Web")
        << 200 << fichier("v.1.7.0") << true << Fncts::ReponseDialogue::Action << nouv
        << u"v.1.7.0\n"_qs + NotesUnDeux << 0 << site;
    // The quiet check beeps once for a new version, and its alternative button opens the history
    // page.
    QTest::newRow("nouvelle version, discrète: une alerte, Historique")
        << 200 << fichier("v.1.7.0") << false << Fncts::ReponseDialogue::Alternatif << nouv
        << u"v.1.7.0\n"_qs + NotesUnDeux << 1 << historique;
    QTest::newRow("version plus ancienne: annoncée aussi, Fermer")
        << 200 << fichier("V.1.0") << true << Fncts::ReponseDialogue::Annuler << nouv
        << u"V.1.0\n"_qs + NotesUnDeux << 0 << QString();
    QTest::newRow("même version suivie d'un espace: différente")
        << 200 << fichier("v.1.6.1 ") << true << Fncts::ReponseDialogue::Annuler << nouv
        << u"v.1.6.1 \n"_qs + NotesUnDeux << 0 << QString();
    // For an up-to-date version the explication is the version alone, without notes.
    QTest::newRow("même version, à la demande, Ok")
        << 200 << fichier("v.1.6.1") << true << Fncts::ReponseDialogue::Action << aJour
        << u"v.1.6.1"_qs << 0 << QString();
    // Here the cancel button is the one that opens the history page.
    QTest::newRow("même version, à la demande, Historique")
        << 200 << fichier("v.1.6.1") << true << Fncts::ReponseDialogue::Annuler << aJour
        << u"v.1.6.1"_qs << 0 << historique;
    QTest::newRow("même version, dialogue refermé: rien n'est ouvert")
        << 200 << fichier("v.1.6.1") << true << Fncts::ReponseDialogue::Aucune << aJour
        << u"v.1.6.1"_qs << 0 << QString();
    // A quiet check that finds nothing new shows nothing at all.
    QTest::newRow("même version, discrète: rien")
        << 200 << fichier("v.1.6.1") << false << Fncts::ReponseDialogue::Action << QString()
        << QString() << 0 << QString();
    QTest::newRow("NextVers: les lignes 3 et 4 sautées, la version en ligne 5")
        << 200 << fichier("NextVers: bientôt", "v.9.9\nv.1.6.1\nrien\n") << true
        << Fncts::ReponseDialogue::Action << aJour << u"v.1.6.1"_qs << 0 << QString();
    QTest::newRow("Older versions: la suite ignorée")
        << 200 << fichier("v.2.0", "-- un -- deux\n\nOlder versions\nv.1.6.1 -- secret\n") << true
        << Fncts::ReponseDialogue::Annuler << nouv << u"v.2.0\n"_qs + NotesUnDeux << 0 << QString();
    // The 0xFF byte is dropped while decoding, and the notes read as if it were not there.
    QTest::newRow("octet invalide réparé")
        << 200 << fichier("v.2.0", "-- un\xff -- deux\n") << true << Fncts::ReponseDialogue::Annuler
        << nouv << u"v.2.0\n"_qs + NotesUnDeux << 0 << QString();
    // An error page asked for on demand gives the "impossible" message, its status in the
    // explication, and a beep.
    QTest::newRow("page d'erreur, à la demande: son statut")
        << 404 << QByteArray("<html><body>Not found</body></html>") << true
        << Fncts::ReponseDialogue::Action << impo
        << u"Le site 127.0.0.1 a répondu par l’erreur HTTP 404."_qs << 1 << QString();
    QTest::newRow("page d'erreur, discrète: rien")
        << 404 << QByteArray("<html><body>Not found</body></html>") << false
        << Fncts::ReponseDialogue::Action << QString() << QString() << 0 << QString();
    // A readable page that is not a version file gives the "impossible" message with no
    // explication.
    QTest::newRow("version seule, sans adresse: invalide")
        << 200 << QByteArray("Release Notes\nv.2.0\n") << true << Fncts::ReponseDialogue::Action
        << impo << QString() << 1 << QString();
}

void TstVerifMaJ::reponse()
{
    QFETCH(int, statut);
    QFETCH(QByteArray, corps);
    QFETCH(bool, aLaDemande);
    QFETCH(Fncts::ReponseDialogue, reponseDialogue);
    QFETCH(QString, message);
    QFETCH(QString, explication);
    QFETCH(int, beeps);
    QFETCH(QString, ouverte);

    TestSupport::DialogRecorder dialogues(reponseDialogue);
    TestSupport::BeepRecorder alertes;
    // Must come before the check starts, because the server sends whatever response it holds when
    // the headers arrive.
    m_serveur->repondre(statut, corps);
    auto verif = nouvelleVerif();
    verif->setDiscret(!aLaDemande);
    QVERIFY(verifier(*verif));

    QCOMPARE(dialogues.dialogues.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(dialogues.dialogues[0].message, message);
        QCOMPARE(dialogues.dialogues[0].explication, explication);
        QCOMPARE(dialogues.dialogues[0].parent, &m_fenetre); // centred on the window
    }
    QCOMPARE(alertes.beeps, beeps);
    QCOMPARE(m_ouvertes, ouverte.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(ouverte)});
    // The quiet flag is expected to be cleared once the check is done, whatever its outcome.
    QVERIFY(!verif->discret());
    // Every dialog the check opened has been closed again.
    QVERIFY(!DialoguesOuverts::duProgramme().unOuvert());
    QVERIFY(!verif->enAttente());
}

void TstVerifMaJ::echec_data()
{
    QTest::addColumn<bool>("confiance");
    QTest::addColumn<QString>(
        "serveur"); // "muet": it never answers; "fermé": no server on the port
    QTest::addColumn<bool>("aLaDemande");
    QTest::addColumn<int>("erreur");
    QTest::addColumn<QString>("explication");

    const int tls = QNetworkReply::SslHandshakeFailedError;
    const int delai = QNetworkReply::OperationCanceledError;
    const int refus = QNetworkReply::ConnectionRefusedError;
    const QString site = QStringLiteral("Le site 127.0.0.1 n’a pu être joint : ");
    // Without confiance the server's certificate is not trusted, so the handshake fails before any
    // request is sent.
    QTest::newRow("certificat non reconnu, à la demande")
        << false << QString() << true << tls << site + u"la connexion sécurisée (TLS) a échoué."_qs;
    QTest::newRow("certificat non reconnu, discrète")
        << false << QString() << false << tls << QString();
    // The silent server accepts the connection but never answers, so the 300 ms limit set in
    // echec() cancels the request.
    QTest::newRow("délai dépassé, à la demande")
        << true << u"muet"_qs << true << delai << site + u"le serveur n’a pas répondu à temps."_qs;
    QTest::newRow("délai dépassé, discrète") << true << u"muet"_qs << false << delai << QString();
    // Nothing listens on the port, so the connection is refused.
    QTest::newRow("connexion refusée, à la demande")
        << true << u"fermé"_qs << true << refus << site + u"la connexion a été refusée."_qs;
}

// A request that gets no page: the typed outcome keeps the error's number,
// and the dialog says in one sentence that the site could not be reached
// and why; nothing at all in the quiet check.
void TstVerifMaJ::echec()
{
    QFETCH(bool, confiance);
    QFETCH(QString, serveur);
    QFETCH(bool, aLaDemande);
    QFETCH(int, erreur);
    QFETCH(QString, explication);

    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder alertes;
    // A newer version is served, so a dialog announcing it would show that a failure went
    // unnoticed.
    m_serveur->repondre(200, fichier("v.9.9"));
    m_serveur->setMuet(serveur == u"muet");
    QUrl adresse;
    // The port is taken from a listener that closes when this block ends, so connecting to it
    // afterwards is refused.
    if (serveur == u"fermé") { // a port that was free a moment ago
        QTcpServer libre;
        QVERIFY(libre.listen(QHostAddress::LocalHost));
        adresse = m_serveur->adresse();
        adresse.setPort(libre.serverPort());
    }
    // Counts taken before the check, because the shared server keeps counting across rows.
    const int requetesAvant = m_serveur->requetes();
    auto verif = nouvelleVerif(confiance, adresse);
    verif->setDiscret(!aLaDemande);
    // Short, so the silent-server rows time out well within verifier's 30 s.
    verif->setDelaiMs(300);
    QList<Fncts::ResultatMaJ> resultats;
    connect(verif.get(), &VerifMaJ::repondu, this,
            [&resultats](const Fncts::ResultatMaJ& r) { resultats << r; });
    QVERIFY(verifier(*verif));

    // `repondu` fires exactly once per check, with the typed outcome.
    QCOMPARE(resultats.size(), 1);
    QVERIFY(resultats[0].echec);
    QCOMPARE(resultats[0].erreur, erreur);
    // The request never got past the TLS handshake or the headers.
    QCOMPARE(m_serveur->requetes(), requetesAvant); // the page was never served
    QVERIFY(m_ouvertes.isEmpty());
    QVERIFY(!verif->discret());
    if (!aLaDemande) {
        QVERIFY(dialogues.dialogues.isEmpty());
        QCOMPARE(alertes.beeps, 0);
        return;
    }
    QCOMPARE(alertes.beeps, 1);
    QCOMPARE(dialogues.dialogues.size(), 1);
    QCOMPARE(dialogues.dialogues[0].explication, explication);
    // A failure on demand is shown with the warning icon and one beep.
    QCOMPARE(dialogues.dialogues[0].icone, int(Fncts::IconeAttention));
}

void TstVerifMaJ::explication_data()
{
    // A non-zero value is a network error; 0 means a page came back with the status in `statut`.
    QTest::addColumn<int>("erreur"); // 0: a page with the status
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("message"); // Qt's words
    // Empty leaves the texts untranslated, in French.
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("attendu");
    const QString fr = QStringLiteral("Le site www.sarnik.fr n’a pu être joint : %1.");
    const QString en = QStringLiteral("The site www.sarnik.fr could not be reached: %1.");
    const QString nl = QStringLiteral("De site www.sarnik.fr kon niet worden bereikt: %1.");
    using E = QNetworkReply;
    // Every network-error row has status 0 and the same Qt message, so only the row that falls
    // back on it shows the message.
    const auto ligne = [](const char* nom, int erreur, const QString& langue,
                          const QString& attendu) {
        QTest::newRow(nom) << erreur << 0 << u"Host www.sarnik.fr not found"_qs << langue
                           << attendu;
    };
    ligne("hôte introuvable", E::HostNotFoundError, {}, fr.arg(u"son nom d’hôte est introuvable"));
    ligne("hôte introuvable, en", E::HostNotFoundError, u"en"_qs,
          en.arg(u"its host name was not found"));
    ligne("hôte introuvable, nl", E::HostNotFoundError, u"nl"_qs,
          nl.arg(u"de hostnaam is niet gevonden"));
    ligne("connexion fermée", E::RemoteHostClosedError, {},
          fr.arg(u"le serveur a fermé la connexion"));
    ligne("délai du réseau", E::TimeoutError, u"en"_qs,
          en.arg(u"the server did not answer in time"));
    ligne("TLS, nl", E::SslHandshakeFailedError, u"nl"_qs,
          nl.arg(u"de beveiligde (TLS-)verbinding is mislukt"));
    ligne("réseau", E::TemporaryNetworkFailureError, {}, fr.arg(u"le réseau est indisponible"));
    // Two different proxy errors are expected to give the same reason.
    ligne("proxy", E::ProxyNotFoundError, u"en"_qs, en.arg(u"the proxy server failed"));
    ligne("proxy, dernier", E::UnknownProxyError, {},
          fr.arg(u"le serveur mandataire (proxy) a échoué"));
    ligne("redirections", E::TooManyRedirectsError, {},
          fr.arg(u"il renvoie vers une adresse non sûre ou sans fin"));
    ligne("protocole", E::ProtocolFailure, u"en"_qs,
          en.arg(u"its answer does not follow the protocol"));
    // Any other failure: Qt's own words end the sentence.
    ligne("autre", E::UnknownNetworkError, {}, fr.arg(u"Host www.sarnik.fr not found"));
    // With no network error, the status is what the sentence reports.
    QTest::newRow("page 500") << 0 << 500 << QString() << u"en"_qs
                              << u"The site www.sarnik.fr answered with HTTP error 500."_qs;
    QTest::newRow("page 404, nl") << 0 << 404 << QString() << u"nl"_qs
                                  << u"De site www.sarnik.fr antwoordde met HTTP-fout 404."_qs;
    // A page that merely is not a version file: no reason to give.
    QTest::newRow("page 200") << 0 << 200 << QString() << QString() << QString();
}

void TstVerifMaJ::explication()
{
    QFETCH(int, erreur);
    QFETCH(int, statut);
    QFETCH(QString, message);
    QFETCH(QString, langue);
    QFETCH(QString, attendu);
    Fncts::ResultatMaJ r;
    r.adresse = QUrl(QStringLiteral("https://www.sarnik.fr/Tarn/NtVers/Quorisel_V.txt"));
    r.echec = erreur != 0;
    r.erreur = erreur;
    r.message = message;
    r.statutHttp = statut;
    // Installed before explicationEchecMaJ, so the texts are translated when they are built.
    if (!langue.isEmpty()) QVERIFY(Localisation::installerTraduction(QLocale(langue)));
    const QString texte = Fncts::explicationEchecMaJ(r);
    // Removes and deletes every translator parented to the application, so the next row starts
    // untranslated again.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(texte, attendu);
}

// An answer that comes while a dialog of the program is open is shown once
// the program is idle again.
void TstVerifMaJ::attendLaFinDesDialogues()
{
    TestSupport::DialogRecorder dialogues;
    m_serveur->repondre(200, fichier("v.1.7.0"));
    // Declared before verif, so it outlives the check whose callback reads it by reference.
    bool libre = false;
    auto verif = nouvelleVerif();
    // While this returns false the program counts as busy, and the check holds its answer back.
    verif->setProgrammeLibre([&libre] { return libre; });
    QSignalSpy traite(verif.get(), &VerifMaJ::traite);
    QSignalSpy repondu(verif.get(), &VerifMaJ::repondu);
    verif->demander();
    // The answer has come, but it waits instead of being shown.
    QTRY_VERIFY_WITH_TIMEOUT(verif->enAttente(), 30000);
    QCOMPARE(repondu.size(), 1);
    QTest::qWait(1500); // at least one retry while busy
    QVERIFY(dialogues.dialogues.isEmpty());
    // Nothing was shown, so the check is not done.
    QCOMPARE(traite.size(), 0);

    libre = true;
    // Once the program is idle, a later retry shows the answer.
    QVERIFY(traite.wait(5000));
    QCOMPARE(dialogues.dialogues.size(), 1);
}

void TstVerifMaJ::lancementSelonLeJour_data()
{
    QTest::addColumn<bool>("autoCheck");
    QTest::addColumn<QDateTime>("precedent");
    QTest::addColumn<bool>("demande");

    // At 00:30, one hour earlier already falls on the day before, so the check runs even though
    // less than a day has passed. Ten minutes earlier stays on the same day.
    const QDateTime aujourdhui(QDate(2027, 2, 14), QTime(0, 30), Qt::UTC);
    QTest::newRow("veille, activée") << true << aujourdhui.addSecs(-3600) << true;
    QTest::newRow("même jour, activée") << true << aujourdhui.addSecs(-600) << false;
    // With auto-check off, no launch check runs even when the last check was on the day before.
    QTest::newRow("veille, désactivée") << false << aujourdhui.addDays(-1) << false;
}

// The quiet check at launch only once a day; otherwise every later check reports.
void TstVerifMaJ::lancementSelonLeJour()
{
    QFETCH(bool, autoCheck);
    QFETCH(QDateTime, precedent);
    QFETCH(bool, demande);

    m_serveur->repondre(200, fichier("v.1.6.1"));
    auto verif = nouvelleVerif();
    verif->setDiscret(!demande);
    verif->demanderAuLancement(autoCheck, QDateTime(QDate(2027, 2, 14), QTime(0, 30), Qt::UTC),
                               precedent);
    // The request is expected to be under way as soon as demanderAuLancement returns.
    QCOMPARE(verif->enCours(), demande);
    QCOMPARE(verif->discret(), demande);
    // Waits for the launch check to end, so it does not outlive this row.
    if (demande) QTRY_VERIFY_WITH_TIMEOUT(!verif->enCours(), 30000);
}

QTEST_GUILESS_MAIN(TstVerifMaJ)
#include "tst_verif_maj.moc"
