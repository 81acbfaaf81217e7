#pragma once
// The order of a list's texts, letter case ignored, worked out once for every
// sort on them: a header click then places each row by its rank.
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class RangsTexte
{
public:
    // The ranks of `textes`, now.
    static std::shared_ptr<RangsTexte> calculer(const QStringList& textes);
    // The same, worked out on a thread of its own that nobody waits for
    // unless it asks for the ranks (the caller may drop it meanwhile).
    static std::shared_ptr<RangsTexte> enFond(QStringList textes);

    RangsTexte();

    // Seam: runs on each background thread before it works the ranks out
    // (a test holds the thread there to see a sort wait for them); empty for
    // none. Returns the previous one.
    using Retenue = std::function<void()>;
    static Retenue setRetenue(Retenue retenue);

    bool prets() const { return m_futur.isFinished(); }
    // Each text's rank from 0: texts in ComparerSansCasse's order, equal
    // texts in list order. Waits for them when they are being worked out.
    const std::vector<quint32>& rangs();
    // `suite` runs on `contexte`'s thread once the ranks are ready, and never
    // if `contexte` is gone by then.
    template <typename F> void quandPrets(QObject* contexte, F suite)
    {
        // A watcher, not QFuture::then: a context destroyed first is safe.
        auto* veilleur = new QFutureWatcher<void>(contexte);
        QObject::connect(veilleur, &QFutureWatcherBase::finished, contexte,
                         [veilleur, suite = std::move(suite)] {
                             veilleur->deleteLater();
                             suite();
                         });
        veilleur->setFuture(m_futur);
    }

private:
    void fixer(std::vector<quint32> rangs);

    QPromise<void> m_promesse;
    QFuture<void> m_futur;
    std::vector<quint32> m_rangs; // written once, before the promise is finished
    // The same hand-over as the promise's, where the thread sanitizer sees it.
    std::atomic<bool> m_fixes{false};
};
