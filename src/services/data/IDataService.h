#pragma once
#include <functional>
#include <string>

#include "engine/time/Log.h"
#include "services/data/IJsonService.h"

namespace Korvo {

/// The two kinds of store a caller can ask for.
enum class DataType { Normal = 0, Secure = 1 };

/// A key-value store over the device's preference store. Written values read back at once;
/// Save() makes them durable. Every typed getter answers its default for an absent value
/// or one that does not parse.
class IDataService {
  public:
    virtual ~IDataService() = default;

    virtual void SetInt(const std::string& key, int value) = 0;
    /// Stored as the int 1 or 0.
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int GetInt(const std::string& key, int fallback) = 0;
    virtual bool GetBool(const std::string& key, bool fallback) = 0;
    virtual float GetFloat(const std::string& key, float fallback) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
    /// Flushes to the device; false when the device did not take it.
    virtual bool Save() = 0;
    /// No store loads anything: `callback` is never called.
    virtual void Load(std::function<void(bool)> callback) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    /// When something is stored under `key` that does not read (a damaged value, another
    /// build's key), copies it as it is under "unreadable.<key>.<unix time>" so that a new
    /// value written under `key` loses nothing; true when a copy was made.
    virtual bool KeepUnreadable(const std::string&) { return false; }
    /// Told that nothing at all is stored under `key`, a record the game writes back: a
    /// store that can tell this apart from a new player's (values it holds under keys it
    /// does not make) says so.
    virtual void NoteAbsent(const std::string&) {}

    /// The JSON service objects go through.
    virtual IJsonService& Json() = 0;

    /// Stores the object's JSON text as a string.
    template <class T>
    void SetObject(const std::string& key, const T& object) {
        SetString(key, Json().ToJson(object));
    }
    /// The object stored under `key`, or `fallback` when nothing (readable) is stored.
    template <class T>
    T GetObject(const std::string& key, T fallback) {
        std::optional<T> object = Json().template FromJson<T>(GetString(key, ""), key);
        return object ? std::move(*object) : std::move(fallback);
    }
    /// GetObject for a record the game writes back: a stored value that does not read is
    /// first kept aside (KeepUnreadable, with a warning), so writing `fallback` loses nothing.
    template <class T>
    T GetObjectKeepingUnreadable(const std::string& key, T fallback) {
        std::optional<T> object = Json().template FromJson<T>(GetString(key, ""), key);
        if (object) return std::move(*object);
        if (KeepUnreadable(key))
            engine::Log::Warning("data store: the stored '" + key +
                                 "' cannot be read; kept aside as \"unreadable." + key +
                                 ".*\" and started anew");
        else
            NoteAbsent(key);
        return fallback;
    }
};

}  // namespace Korvo
