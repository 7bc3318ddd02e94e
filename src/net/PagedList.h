#pragma once

#include <algorithm>
#include <deque>
#include <optional>

namespace kestrova {

/// The paging of a list that the server sends a page at a time: the page to ask for next, whether the end of the
/// list may ask for more, whether the last page has come, and which answers belong to a list started again since.
class PagedList
{
public:
    /// One page asked for, of one list.
    struct Page
    {
        int list = 0;
        int number = 1;

        bool operator==(const Page&) const = default;
    };

    /// When the end of the list may first ask for more: at once, or only once the list has been started.
    enum class Opening
    {
        AtOnce,
        AtRestart
    };

    explicit PagedList(int pageSize, Opening opening = Opening::AtOnce)
        : _pageSize(pageSize), _stopped(opening == Opening::AtRestart)
    {}

    /// Starts the list again at page 1. Answers to the pages asked before are stale from now on, and its first page
    /// waits for them (FirstPageDue).
    void Restart();
    /// Whether the first page of the list started last is to be asked for now: at once after Restart() when nothing is
    /// on its way, else once the last stale answer has come. Each waiting answer is heard by every request of its kind,
    /// so a new first page asked for earlier would take it as its own. True once for each restart.
    bool FirstPageDue();
    /// At the end of the list: whether to ask for more. True marks the list as loading, until Loaded() or Failed().
    bool BeginLoadMore();
    /// The next page, counted as asked for from now on.
    Page Ask();
    /// An answer to `page` has come: whether it belongs to the list shown now.
    bool Answered(const Page& page);
    /// Whether `page` belongs to the list shown now.
    bool IsCurrent(const Page& page) const { return page.list == _list; }
    /// A page of the list shown now brought these many rows; fewer than a full page end the list.
    void Arrived(std::size_t rows);
    /// The page brought nothing: the next one asked for is this one again.
    void Failed(const Page& page);
    /// The rows are in the list: its end may load more.
    void Loaded() { _loading = false; }

    /// The page asked for last, of the list shown now.
    Page Latest() const { return {_list, std::max(1, _next - 1)}; }
    int NextPage() const { return _next; }
    bool Stopped() const { return _stopped; }
    bool Loading() const { return _loading; }
    /// Whether an answer of the list shown now is on its way.
    bool Asking() const { return _asking > 0; }
    /// Whether any answer is on its way, of this list or of an earlier one.
    bool AnyOnItsWay() const { return _onItsWay > 0; }

private:
    int _pageSize;
    int _list = 0;
    int _next = 1;
    int _asking = 0;
    int _onItsWay = 0;
    bool _stopped = false;
    bool _loading = false;
    bool _firstPageDue = false;
};

/// What requests were asked for, oldest first, where a handler receives the answers in that order without their
/// request: the answer that comes is the oldest's.
template <typename Key>
class AnswerOrder
{
public:
    void Asked(Key key) { _keys.push_back(std::move(key)); }
    bool Contains(const Key& key) const { return std::ranges::find(_keys, key) != _keys.end(); }
    /// The request that the answer now come belongs to; none where nothing is awaited.
    std::optional<Key> Take()
    {
        if (_keys.empty())
            return std::nullopt;
        Key key = std::move(_keys.front());
        _keys.pop_front();
        return key;
    }

private:
    std::deque<Key> _keys;
};

} // namespace kestrova
