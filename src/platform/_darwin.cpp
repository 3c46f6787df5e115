#include "platform/_darwin.h"

#include <QHash>
#include <QLibrary>

namespace platform {

namespace {

// Opened frameworks by key; filled lazily, never closed. GUI thread only.
QHash<QString, QLibrary*> _libs;

core::Result<LibraryHandle> library_or_default(LibraryHandle given, const char* key) {
    if (given) return given;
    return _lib(QString::fromLatin1(key));
}

template <class Fn>
core::Result<Fn> bind(LibraryHandle lib, const char* name) {
    const auto symbol = _bind(lib, name);
    if (!symbol) return std::unexpected(symbol.error());
    return reinterpret_cast<Fn>(*symbol);
}

template <class... Results>
std::optional<core::Error> first_error(const Results&... results) {
    std::optional<core::Error> error;
    ((error || results.has_value() ? void() : void(error = results.error())), ...);
    return error;
}

// Releases the CoreFoundation objects it holds, in reverse order of taking, whatever happens.
class CfReleaser {
public:
    explicit CfReleaser(CFReleaseFn release) : release_(release) {}
    ~CfReleaser() {
        for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
            if (*it) release_(*it);
    }
    CfReleaser(const CfReleaser&) = delete;
    CfReleaser& operator=(const CfReleaser&) = delete;
    void* hold(void* object) {
        objects_.push_back(object);
        return object;
    }

private:
    CFReleaseFn release_;
    std::vector<void*> objects_;
};

}  // namespace

core::Result<LibraryHandle> _lib(const QString& name) {
    if (QLibrary* kept = _libs.value(name)) return kept;
    const Framework* framework = nullptr;
    for (const Framework& row : FRAMEWORKS)
        if (name == row.key) framework = &row;
    if (!framework) return core::fail(QStringLiteral("Unknown framework: %1").arg(name));
    auto* lib = new QLibrary(QString(framework->path));
    if (!lib->load()) {
        const QString error = lib->errorString();
        delete lib;
        return core::fail(error);
    }
    _libs.insert(name, lib);
    return lib;
}

core::Result<void*> _bind(LibraryHandle lib, const char* name) {
    if (const QFunctionPointer symbol = lib->resolve(name)) return reinterpret_cast<void*>(symbol);
    return core::fail(QStringLiteral("Symbol not found: %1").arg(QString::fromLatin1(name)));
}

core::Result<bool> own_entitlement(const QString& key, LibraryHandle security, LibraryHandle cf) {
    const auto sec = library_or_default(security, "security");
    if (!sec) return std::unexpected(sec.error());
    const auto core_foundation = library_or_default(cf, "corefoundation");
    if (!core_foundation) return std::unexpected(core_foundation.error());

    const auto create_task = bind<SecTaskCreateFromSelfFn>(*sec, "SecTaskCreateFromSelf");
    const auto copy_value = bind<SecTaskCopyValueForEntitlementFn>(*sec, "SecTaskCopyValueForEntitlement");
    const auto create_string = bind<CFStringCreateWithCStringFn>(*core_foundation, "CFStringCreateWithCString");
    const auto release = bind<CFReleaseFn>(*core_foundation, "CFRelease");
    const auto type_of = bind<CFGetTypeIDFn>(*core_foundation, "CFGetTypeID");
    const auto boolean_type = bind<CFBooleanGetTypeIDFn>(*core_foundation, "CFBooleanGetTypeID");
    const auto boolean_value = bind<CFBooleanGetValueFn>(*core_foundation, "CFBooleanGetValue");
    if (auto error = first_error(create_task, copy_value, create_string, release, type_of, boolean_type, boolean_value))
        return std::unexpected(*error);

    void* task = (*create_task)(nullptr);
    if (!task) return core::fail(QStringLiteral("SecTaskCreateFromSelf failed"));
    // Released last: the value, then the name, then the task.
    CfReleaser owned(*release);
    owned.hold(task);
    const QByteArray utf8 = key.toUtf8();
    void* name = owned.hold((*create_string)(nullptr, utf8.constData(), K_CF_STRING_ENCODING_UTF8));
    if (!name) return core::fail(QStringLiteral("CFStringCreateWithCString failed"));
    void* value = owned.hold((*copy_value)(task, name, nullptr));
    if (!value) return false;
    return (*type_of)(value) == (*boolean_type)() && (*boolean_value)(value);
}

core::Result<std::uint32_t> prevent_display_sleep(const QString& reason, LibraryHandle iokit, LibraryHandle cf) {
    const auto io = library_or_default(iokit, "iokit");
    if (!io) return std::unexpected(io.error());
    const auto core_foundation = library_or_default(cf, "corefoundation");
    if (!core_foundation) return std::unexpected(core_foundation.error());
    const auto create_assertion = bind<IOPMAssertionCreateWithNameFn>(*io, "IOPMAssertionCreateWithName");
    const auto create_string = bind<CFStringCreateWithCStringFn>(*core_foundation, "CFStringCreateWithCString");
    const auto release = bind<CFReleaseFn>(*core_foundation, "CFRelease");
    if (auto error = first_error(create_assertion, create_string, release)) return std::unexpected(*error);

    // Released in reverse: the name, then the type.
    CfReleaser owned(*release);
    const QByteArray type_text = QByteArray(DISPLAY_SLEEP_ASSERTION.data(), DISPLAY_SLEEP_ASSERTION.size());
    const QByteArray reason_text = reason.toUtf8();
    void* type = owned.hold((*create_string)(nullptr, type_text.constData(), K_CF_STRING_ENCODING_UTF8));
    void* name = owned.hold((*create_string)(nullptr, reason_text.constData(), K_CF_STRING_ENCODING_UTF8));
    if (!type || !name) return core::fail(QStringLiteral("CFStringCreateWithCString failed"));
    std::uint32_t id = 0;
    if ((*create_assertion)(type, K_IOPM_ASSERTION_LEVEL_ON, name, &id) != 0)
        return core::fail(QStringLiteral("IOPMAssertionCreateWithName failed"));
    return id;
}

core::Result<bool> allow_display_sleep(std::uint32_t assertion_id, LibraryHandle iokit) {
    const auto io = library_or_default(iokit, "iokit");
    if (!io) return std::unexpected(io.error());
    const auto release_assertion = bind<IOPMAssertionReleaseFn>(*io, "IOPMAssertionRelease");
    if (!release_assertion) return std::unexpected(release_assertion.error());
    return (*release_assertion)(assertion_id) == 0;
}

core::Result<quintptr> opengl_symbol(const QString& name, LibraryHandle opengl) {
    const auto gl = library_or_default(opengl, "opengl");
    if (!gl) return std::unexpected(gl.error());
    const QByteArray symbol = name.toLatin1();
    return reinterpret_cast<quintptr>((*gl)->resolve(symbol.constData()));
}

}  // namespace platform
