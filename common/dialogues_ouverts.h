#pragma once
// Whether one of the program's dialogs is up. The dialog layer owns this
// state: the message dialog and the file dialogs hold a Garde while they are
// shown, the modal windows a Garde of their kind. Whoever must wait for the
// user (the window's completion of a run, the login notification) reads it
// and is told by Fermes() when the last message or file dialog closes.
#include <QObject>

#include <functional>

class DialoguesOuverts : public QObject
{
    Q_OBJECT
public:
    // The dialog layer's one instance, on the program's main thread.
    static DialoguesOuverts& duProgramme();

    // A message or file dialog is up (the user is asked something).
    bool boiteOuverte() const { return m_boites > 0; }
    // Any dialog or modal window is up: the window's commands are off.
    bool unOuvert() const { return m_boites + m_fenetres > 0; }
    // Calls `suite` now when no message or file dialog is up, else once the
    // last one has closed: queued, never inside the code that closed it, and
    // not at all once `contexte` is gone.
    void apresLesBoites(QObject* contexte, std::function<void()> suite);

    enum class Genre { Boite, Fenetre };
    // Held while a dialog of kind `genre` is shown.
    class Garde
    {
    public:
        explicit Garde(Genre genre = Genre::Boite);
        ~Garde();
        Garde(const Garde&) = delete;
        Garde& operator=(const Garde&) = delete;

    private:
        Genre m_genre;
    };

Q_SIGNALS:
    // The last message or file dialog has closed.
    void fermes();

private:
    int m_boites = 0;
    int m_fenetres = 0;
};
