// What the channel rows of one fill share: the fill's channel list, which
// the rows point into instead of copying their records, and what they show
// alike. Held through a counted handle that counts without atomics: the rows
// and the sidebar holding it live on the GUI thread, and a row then costs
// nothing to let go of it.
#pragma once

#include "m3u/m3u_parser.h"

#include <QIcon>
#include <QList>
#include <QSize>

#include <optional>
#include <utility>

namespace sidebar {

struct ChannelRowShare {
    QList<m3u::Channel> list;
    std::optional<QIcon> icon;      // the default channel icon, until a logo comes
    std::optional<QSize> one_line;  // the size of a row whose name fits one line
    int holders = 0;
};

// A counted handle on a ChannelRowShare; the last one deletes it.
class ChannelRowShareRef {
public:
    ChannelRowShareRef() = default;
    explicit ChannelRowShareRef(ChannelRowShare* share) : share_(share) { hold(); }
    ChannelRowShareRef(const ChannelRowShareRef& other) : share_(other.share_) { hold(); }
    ChannelRowShareRef(ChannelRowShareRef&& other) noexcept : share_(std::exchange(other.share_, nullptr)) {}
    ChannelRowShareRef& operator=(ChannelRowShareRef other) noexcept {
        std::swap(share_, other.share_);
        return *this;
    }
    ~ChannelRowShareRef() { reset(); }

    void reset() {
        if (share_ != nullptr && --share_->holders == 0) delete share_;
        share_ = nullptr;
    }
    const ChannelRowShare* get() const { return share_; }
    const ChannelRowShare* operator->() const { return share_; }
    explicit operator bool() const { return share_ != nullptr; }

private:
    void hold() {
        if (share_ != nullptr) ++share_->holders;
    }
    ChannelRowShare* share_ = nullptr;
};

}  // namespace sidebar
