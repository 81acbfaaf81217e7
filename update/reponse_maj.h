#pragma once
// The reading of an update check's answer: the version file compared with the
// running version. It shows nothing: the window shows what it says
// (about/vrf_ver_maj.h).
#include <QString>
#include <QUrl>

namespace Fncts
{

// The outcome of an update request: the page the server sent (an error page
// included), or the failure of a request that got no page.
struct ResultatMaJ {
    QUrl adresse;  // the requested address
    QString corps; // the page, decoded
    bool echec = false;
    int erreur = 0;     // failure: the error's number (QNetworkReply::NetworkError)
    QString message;    // failure: its message, on one line
    int statutHttp = 0; // the page's HTTP status, 0 for none
};

// Why the check found no version, in one sentence of the user's language:
// the site could not be reached and why, or the HTTP error it answered
// with; "" for a page that merely is not a version file.
QString explicationEchecMaJ(const ResultatMaJ& r);

// What an answer says.
struct AnnonceMaJ {
    enum class Genre {
        Impossible, // no answer, or a page that is no version file
        Nouvelle,   // the file names another version than the running one
        AJour,      // the file names the running version
    };
    Genre genre = Genre::Impossible;
    QString explication; // Impossible: ExplicationEchecMaJ

    QString version; // the version line as the file writes it ("v.1.7.0")
    QString notes;   // Nouvelle: the release notes, a "• " line each
    QUrl site;       // Nouvelle: the page of the new version (the file's address)
    QUrl historique; // Nouvelle, AJour: the history of the versions
};

// `versionCourante`: the running version, "1.6.1". A version file: a line
// starting "Release Notes", an https address, the version line starting "v."
// (or "NextVers:" and a line, skipped, before it), then the notes; all after
// "Older versions" is left out. Line ends may be LF, CR LF or CR.
AnnonceMaJ lireReponseMaJ(const ResultatMaJ& r, const QString& versionCourante);

} // namespace Fncts
