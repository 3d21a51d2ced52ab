#include "gateway/cgwlibrary.h"

#include "core/logger.h"

#include <QByteArray>
#include <QList>

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace {

Logger &cgwLibraryLogger()
{
    static Logger instance(QStringLiteral("CgwLibrary"));
    return instance;
}

// The interface version this program is written against (cgw_abi_version).
constexpr int expectedAbiVersion = 2;

struct Entries
{
    decltype(&cgw_client_create) clientCreate = nullptr;
    decltype(&cgw_client_destroy) clientDestroy = nullptr;
    decltype(&cgw_post) post = nullptr;
    decltype(&cgw_result_free) resultFree = nullptr;
    decltype(&cgw_cancel_create) cancelCreate = nullptr;
    decltype(&cgw_cancel_cancel) cancelCancel = nullptr;
    decltype(&cgw_cancel_destroy) cancelDestroy = nullptr;
    decltype(&cgw_export_state) exportState = nullptr;
    decltype(&cgw_import_state) importState = nullptr;
    decltype(&cgw_string_free) stringFree = nullptr;
};

template <typename Function> bool resolve(void *library, const char *name, Function &entry)
{
    entry = reinterpret_cast<Function>(dlsym(library, name));
    if (!entry)
        cgwLibraryLogger().error() << "The gateway transport library lacks" << name;
    return entry != nullptr;
}

// The folders the dynamic linker searches for the libraries that the object
// holding this code names: its run path with $ORIGIN filled in, then the
// environment's and the system's. dlopen() alone searches its caller's run
// path, and a sanitizer that intercepts dlopen() is that caller.
QList<QByteArray> searchFolders()
{
    Dl_info self{};
    if (!dladdr(reinterpret_cast<const void *>(&searchFolders), &self))
        return {};
    // The program itself has no file name here; a null name is its handle.
    const bool inProgram = !self.dli_fname || !*self.dli_fname;
    void *own = dlopen(inProgram ? nullptr : self.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (!own)
        own = dlopen(nullptr, RTLD_LAZY);
    if (!own)
        return {};
    QList<QByteArray> folders;
    Dl_serinfo size{};
    if (dlinfo(own, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
        QByteArray buffer(qsizetype(size.dls_size), Qt::Uninitialized);
        auto *info = reinterpret_cast<Dl_serinfo *>(buffer.data());
        *info = size;
        if (dlinfo(own, RTLD_DI_SERINFOSIZE, info) == 0 &&
            dlinfo(own, RTLD_DI_SERINFO, info) == 0) {
            for (unsigned int i = 0; i < info->dls_cnt; ++i)
                folders.append(QByteArray(info->dls_serpath[i].dls_name));
        }
    }
    dlclose(own);
    return folders;
}

void *openLibrary()
{
    for (const QByteArray &folder : searchFolders()) {
        // An empty run-path entry stands for the current folder: never a
        // place to take code from.
        if (!folder.startsWith('/'))
            continue;
        const QByteArray path = folder + '/' + CORVANE_CGW_LIBRARY;
        if (access(path.constData(), F_OK) == 0)
            return dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    }
    return dlopen(CORVANE_CGW_LIBRARY, RTLD_NOW | RTLD_LOCAL);
}

Entries load()
{
    // Found where it would be had the program been linked with it.
    void *library = openLibrary();
    if (!library) {
        cgwLibraryLogger().error() << "Cannot load the gateway transport library:"
                                   << QString::fromLocal8Bit(dlerror());
        return {};
    }
    decltype(&cgw_abi_version) abiVersion = nullptr;
    if (!resolve(library, "cgw_abi_version", abiVersion))
        return {};
    const int version = abiVersion();
    if (version != expectedAbiVersion) {
        cgwLibraryLogger().error() << "The gateway transport library has interface version"
                                   << version << "instead of" << expectedAbiVersion;
        return {};
    }
    Entries entries;
    const bool complete = resolve(library, "cgw_client_create", entries.clientCreate) &&
            resolve(library, "cgw_client_destroy", entries.clientDestroy) &&
            resolve(library, "cgw_post", entries.post) &&
            resolve(library, "cgw_result_free", entries.resultFree) &&
            resolve(library, "cgw_cancel_create", entries.cancelCreate) &&
            resolve(library, "cgw_cancel_cancel", entries.cancelCancel) &&
            resolve(library, "cgw_cancel_destroy", entries.cancelDestroy) &&
            resolve(library, "cgw_export_state", entries.exportState) &&
            resolve(library, "cgw_import_state", entries.importState) &&
            resolve(library, "cgw_string_free", entries.stringFree);
    // Never unloaded: its threads and its clean-up at exit stay valid.
    return complete ? entries : Entries();
}

// Every handle comes from the library: a call on none needs no library.
constexpr cgw_handle noHandle = 0;

// Loaded once, by whichever thread asks first; never null after that.
const Entries &entries()
{
    static const Entries loaded = load();
    return loaded;
}

} // namespace

namespace cgwLibrary {

bool isLoaded()
{
    return entries().clientCreate != nullptr;
}

cgw_handle clientCreate(const char *configJson, const cgw_client_options *options)
{
    const auto entry = entries().clientCreate;
    return entry ? entry(configJson, options) : 0;
}

void clientDestroy(cgw_handle client)
{
    if (client == noHandle)
        return;
    if (const auto entry = entries().clientDestroy)
        entry(client);
}

cgw_result post(cgw_handle client, const char *path, const char *bodyJson, const char *optionsJson,
                cgw_handle cancel)
{
    if (const auto entry = entries().post)
        return entry(client, path, bodyJson, optionsJson, cancel);
    // What the library answers for a client that does not exist.
    constexpr int invalidArgument = 2;
    return cgw_result{ invalidArgument, nullptr, 0, nullptr, 0 };
}

void resultFree(cgw_result *result)
{
    if (!result || (!result->body && !result->trace)) {
        if (result)
            result->body_len = result->trace_len = 0;
        return;
    }
    if (const auto entry = entries().resultFree)
        entry(result);
}

cgw_handle cancelCreate()
{
    const auto entry = entries().cancelCreate;
    return entry ? entry() : 0;
}

void cancelCancel(cgw_handle cancel)
{
    if (cancel == noHandle)
        return;
    if (const auto entry = entries().cancelCancel)
        entry(cancel);
}

void cancelDestroy(cgw_handle cancel)
{
    if (cancel == noHandle)
        return;
    if (const auto entry = entries().cancelDestroy)
        entry(cancel);
}

char *exportState(cgw_handle client)
{
    if (client == noHandle)
        return nullptr;
    const auto entry = entries().exportState;
    return entry ? entry(client) : nullptr;
}

int importState(cgw_handle client, const char *stateJson)
{
    constexpr int refused = 2;
    if (client == noHandle)
        return refused;
    const auto entry = entries().importState;
    return entry ? entry(client, stateJson) : refused;
}

void stringFree(char *text)
{
    if (!text)
        return;
    if (const auto entry = entries().stringFree)
        entry(text);
}

} // namespace cgwLibrary
