#pragma once
// Opens a web page, an e-mail or a local file or folder with the desktop's
// program for it. When none takes it (no browser, no mail program), the user
// is told what could not be opened: the desktop itself says nothing.
#include <QUrl>

#include <chrono>
#include <functional>
#include <utility>

class QObject;

namespace Bureau
{

class Ouvreur
{
public:
    // How the desktop opens an address: `issue` is called once, at once or
    // later: true when a program took it, false when none did.
    using Systeme =
        std::function<void(const QUrl& adresse, const std::function<void(bool ouvert)>& issue)>;

    // How long xdg-open may take to say that no program takes an address.
    // Still running then, it has started one and waits for it to end (as it
    // does outside a desktop environment): the address is taken.
    static constexpr std::chrono::milliseconds DelaiRemise{10000};

    // None: every address is reported as not opened.
    Ouvreur() = default;
    // Another opener: tests answer with it.
    explicit Ouvreur(Systeme systeme) : m_systeme(std::move(systeme)) {}
    // The desktop's own opener: xdg-open, whose failure is known from its
    // exit status once it ends, within `delai`. An xdg-open still running
    // when the application quits is ended without a word.
    static Ouvreur duBureau(std::chrono::milliseconds delai = DelaiRemise);

    // Opens `adresse`; when it cannot, one beep and a message over `parent`
    // naming it. `fini`, when given, is called once the opener needs this
    // program no more: the address taken, or the message answered.
    void ouvrirAdresse(const QUrl& adresse, QObject* parent = nullptr,
                       std::function<void()> fini = {}) const;

    // What the message names: a file's path, an e-mail's address, a page's URL.
    static QString designation(const QUrl& adresse);

private:
    Systeme m_systeme;
};

} // namespace Bureau
