#pragma once
// Opens a web page, an e-mail or a local file or folder with the desktop's
// program for it. When none takes it (no browser, no mail program), the user
// is told what could not be opened: the desktop itself says nothing.
#include <QUrl>

#include <functional>
#include <utility>

class QObject;

namespace Bureau
{

class Ouvreur
{
public:
    // How the desktop opens an address: `echec` is called, at once or later,
    // when no program took it.
    using Systeme = std::function<void(const QUrl& adresse, const std::function<void()>& echec)>;

    // None: every address is reported as not opened.
    Ouvreur() = default;
    // Another opener: tests answer with it.
    explicit Ouvreur(Systeme systeme) : m_systeme(std::move(systeme)) {}
    // The desktop's own opener: xdg-open, whose failure is known from its
    // exit status once it ends (it may run as long as the program it starts).
    static Ouvreur DuBureau();

    // Opens `adresse`; when it cannot, one beep and a message over `parent`
    // naming it.
    void Ouvrir(const QUrl& adresse, QObject* parent = nullptr) const;

    // What the message names: a file's path, an e-mail's address, a page's URL.
    static QString Designation(const QUrl& adresse);

private:
    Systeme m_systeme;
};

} // namespace Bureau
