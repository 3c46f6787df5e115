#include "player/mpv_player.h"

#include <memory>
#include <thread>

#include <vector>

namespace player {

core::Error MpvPlayer::error(int code) const {
    const char* text = api_ && api_->mpv_error_string ? api_->mpv_error_string(code) : nullptr;
    return core::Error{text ? QString::fromUtf8(text) : QStringLiteral("libmpv error %1").arg(code), code};
}

core::Result<MpvPlayer*> MpvPlayer::create(const MpvApi* api, const OptionMap& options) {
    if (!api) return core::fail(QStringLiteral("libmpv is not loaded"));
    mpv_handle* h = api->mpv_create();
    if (!h) return core::fail(QStringLiteral("mpv_create failed"));
    auto fail_with = [&](const QString& what, int code) {
        const char* text = api->mpv_error_string(code);
        api->mpv_terminate_destroy(h);
        return core::fail(what + QStringLiteral(": ") + QString::fromUtf8(text ? text : "?"), code);
    };
    if (int rc = api->mpv_set_option_string(h, "audio-display", "no"); rc < 0)
        return fail_with(QStringLiteral("audio-display"), rc);
    for (const auto& [key, value] : options.entries()) {
        if (value.isNull()) continue;
        const QByteArray name = mpv_option_name(key).toUtf8();
        const QByteArray text = mpv_option_text(value).toUtf8();
        if (int rc = api->mpv_set_option_string(h, name.constData(), text.constData()); rc < 0)
            return fail_with(QStringLiteral("option %1=%2").arg(QString::fromUtf8(name), QString::fromUtf8(text)), rc);
    }
    if (int rc = api->mpv_initialize(h); rc < 0) return fail_with(QStringLiteral("mpv_initialize"), rc);
    return new MpvPlayer(api, h);
}

std::atomic<int> MpvPlayer::alive_{0};

MpvPlayer::MpvPlayer(const MpvApi* api, mpv_handle* handle) : api_(api), handle_(handle) { ++alive_; }

MpvPlayer::~MpvPlayer() {
    {
        // No call may be inside libmpv on the handle while it goes.
        std::unique_lock lock(readers_mutex_);
        readers_done_.wait(lock, [this] { return readers_ == 0; });
    }
    if (handle_) api_->mpv_terminate_destroy(handle_);
    --alive_;
}

int MpvPlayer::alive() { return alive_.load(); }

namespace {

// The arguments as libmpv takes them: UTF-8 texts and a null at the end.
struct Argv {
    explicit Argv(const QStringList& args) {
        utf8.reserve(size_t(args.size()));
        for (const QString& a : args) utf8.push_back(a.toUtf8());
        for (const QByteArray& a : utf8) pointers.push_back(a.constData());
        pointers.push_back(nullptr);
    }
    const char** data() { return pointers.data(); }
    std::vector<QByteArray> utf8;
    std::vector<const char*> pointers;
};

}  // namespace

core::Result<void> MpvPlayer::command(const QStringList& args) {
    Argv argv(args);
    if (int rc = api_->mpv_command(handle_, argv.data()); rc < 0) return std::unexpected(error(rc));
    return {};
}

core::Result<void> MpvPlayer::command_async(const QStringList& args, uint64_t reply_id) {
    Argv argv(args);  // libmpv copies the arguments before it returns
    if (int rc = api_->mpv_command_async(handle_, reply_id, argv.data()); rc < 0) return std::unexpected(error(rc));
    ++in_flight_;
    return {};
}

core::Result<void> MpvPlayer::set_flag_async(const QString& name, bool value) {
    int flag = value ? 1 : 0;
    if (int rc = api_->mpv_set_property_async(handle_, 0, name.toUtf8().constData(), MPV_FORMAT_FLAG, &flag); rc < 0)
        return std::unexpected(error(rc));
    ++in_flight_;
    return {};
}

core::Result<void> MpvPlayer::set_double_async(const QString& name, double value) {
    // libmpv copies the value before it returns.
    if (int rc = api_->mpv_set_property_async(handle_, 0, name.toUtf8().constData(), MPV_FORMAT_DOUBLE, &value); rc < 0)
        return std::unexpected(error(rc));
    ++in_flight_;
    return {};
}

core::Result<void> MpvPlayer::set_property(const QString& name, const QString& value) {
    if (int rc = api_->mpv_set_property_string(handle_, name.toUtf8().constData(), value.toUtf8().constData()); rc < 0)
        return std::unexpected(error(rc));
    return {};
}

core::Result<void> MpvPlayer::set_flag(const QString& name, bool value) {
    int flag = value ? 1 : 0;
    if (int rc = api_->mpv_set_property(handle_, name.toUtf8().constData(), MPV_FORMAT_FLAG, &flag); rc < 0)
        return std::unexpected(error(rc));
    return {};
}

core::Result<void> MpvPlayer::set_double(const QString& name, double value) {
    if (int rc = api_->mpv_set_property(handle_, name.toUtf8().constData(), MPV_FORMAT_DOUBLE, &value); rc < 0)
        return std::unexpected(error(rc));
    return {};
}

std::optional<QString> MpvPlayer::get_string(const QString& name) const {
    char* text = api_->mpv_get_property_string(handle_, name.toUtf8().constData());
    if (!text) return std::nullopt;
    QString out = QString::fromUtf8(text);
    api_->mpv_free(text);
    return out;
}

std::optional<double> MpvPlayer::get_double(const QString& name) const {
    double v = 0;
    if (api_->mpv_get_property(handle_, name.toUtf8().constData(), MPV_FORMAT_DOUBLE, &v) < 0) return std::nullopt;
    return v;
}

std::optional<double> MpvPlayer::get_double_within(const QString& name, std::chrono::milliseconds at_most) {
    struct Answer {
        std::mutex mutex;
        std::condition_variable ready;
        bool done = false;
        std::optional<double> value;
    };
    auto answer = std::make_shared<Answer>();
    {
        const std::lock_guard lock(readers_mutex_);
        ++readers_;
    }
    std::thread([this, answer, property = name.toUtf8()] {
        double v = 0;
        const bool ok = api_->mpv_get_property(handle_, property.constData(), MPV_FORMAT_DOUBLE, &v) >= 0;
        {
            const std::lock_guard lock(answer->mutex);
            answer->done = true;
            if (ok) answer->value = v;
            answer->ready.notify_all();
        }
        // Told under the lock: once the destructor sees no reader, this
        // thread touches the player no more.
        const std::lock_guard lock(readers_mutex_);
        --readers_;
        readers_done_.notify_all();
    }).detach();
    std::unique_lock lock(answer->mutex);
    if (!answer->ready.wait_for(lock, at_most, [&answer] { return answer->done; })) return std::nullopt;
    return answer->value;
}

std::optional<qint64> MpvPlayer::get_int(const QString& name) const {
    int64_t v = 0;
    if (api_->mpv_get_property(handle_, name.toUtf8().constData(), MPV_FORMAT_INT64, &v) < 0) return std::nullopt;
    return qint64(v);
}

std::optional<bool> MpvPlayer::get_flag(const QString& name) const {
    int v = 0;
    if (api_->mpv_get_property(handle_, name.toUtf8().constData(), MPV_FORMAT_FLAG, &v) < 0) return std::nullopt;
    return v != 0;
}

QVariant MpvPlayer::get_node(const QString& name) const {
    mpv_node node{};
    if (api_->mpv_get_property(handle_, name.toUtf8().constData(), MPV_FORMAT_NODE, &node) < 0) return {};
    QVariant out = node_to_variant(node);
    api_->mpv_free_node_contents(&node);
    return out;
}

QVariant node_to_variant(const mpv_node& node) {
    switch (node.format) {
    case MPV_FORMAT_STRING:
    case MPV_FORMAT_OSD_STRING:
        return QString::fromUtf8(node.u.string ? node.u.string : "");
    case MPV_FORMAT_FLAG:
        return node.u.flag != 0;
    case MPV_FORMAT_INT64:
        return qint64(node.u.int64);
    case MPV_FORMAT_DOUBLE:
        return node.u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        if (node.u.list)
            for (int i = 0; i < node.u.list->num; ++i) list << node_to_variant(node.u.list->values[i]);
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        if (node.u.list)
            for (int i = 0; i < node.u.list->num; ++i)
                map.insert(QString::fromUtf8(node.u.list->keys[i]), node_to_variant(node.u.list->values[i]));
        return map;
    }
    default:
        return {};
    }
}

}  // namespace player
