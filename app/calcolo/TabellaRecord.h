#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

// A value kept beside each record of a calculation (a joint's load-duration class, a bar's
// timber type), by the record itself: two records never share an entry, whatever their
// values. An entry whose record is gone is never returned, even when a newer record reuses its
// address, and such entries are dropped as the table grows, in amortised constant time.
template <typename Record, typename Valore>
class TabellaRecord {
public:
    void Imposta(const std::shared_ptr<Record>& record, Valore valore)
    {
        if (!record)
            return;
        tabella_[record.get()] = {record, std::move(valore)};
        if (tabella_.size() >= 2 * vivi_ + 16)
            Sfoltisci();
    }

    std::optional<Valore> Di(const Record& record) const
    {
        const auto i = tabella_.find(&record);
        if (i == tabella_.end() || i->second.first.lock().get() != &record)
            return std::nullopt;
        return i->second.second;
    }

    void Cancella()
    {
        tabella_.clear();
        vivi_ = 0;
    }

    // Same records with the same values.
    bool operator==(const TabellaRecord& o) const
    {
        if (Vivi() != o.Vivi())
            return false;
        for (const auto& [chiave, voce] : tabella_) {
            if (voce.first.expired())
                continue;
            const auto j = o.tabella_.find(chiave);
            if (j == o.tabella_.end() || j->second.first.expired() || !(j->second.second == voce.second))
                return false;
        }
        return true;
    }

private:
    std::size_t Vivi() const
    {
        std::size_t n = 0;
        for (const auto& voce : tabella_)
            n += voce.second.first.expired() ? 0 : 1;
        return n;
    }

    void Sfoltisci()
    {
        for (auto i = tabella_.begin(); i != tabella_.end();)
            i = i->second.first.expired() ? tabella_.erase(i) : std::next(i);
        vivi_ = tabella_.size();
    }

    std::unordered_map<const Record*, std::pair<std::weak_ptr<Record>, Valore>> tabella_;
    std::size_t vivi_ = 0;   // entries left by the last sweep
};
