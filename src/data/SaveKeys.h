#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DateText.h"
#include "host/time/Clock.h"

namespace quintet {

// A saved record names each of its keys once, in one list of {key, member, kind} in the
// record's declaration order; the writer and the reader both walk that list, so a key cannot
// be written on one side and forgotten on the other.
//
// The form: an int or an enumeration is a JSON integer, a text a JSON string, a date-time a
// JSON string in the fixed form, a nested record a JSON object of its own keys, a list a JSON
// array, an absent optional or pointer null.
// Reading: a missing key keeps the field's value; null keeps a plain field (a text included)
// and makes an optional absent; a null entry of a list of records is skipped; a value of the
// wrong type throws nlohmann::json::type_error, a date that cannot be read
// std::invalid_argument.

// What a key holds beyond its C++ type; the load checks texts and lists by kind.
enum class SaveKind {
    Number,    // an int or an enumeration
    Text,      // a text
    Amount,    // a text holding an amount, a number that is never negative
    Date,      // a text in the fixed date-time form
    Record,    // a nested record; null keeps its construction values
    Optional,  // a nested record that may be absent
    List,      // a JSON array
};

// What the load does with a number outside its range.
enum class OutOfRange { Allowed, Corrupt, Repair };

template <class R>
struct SaveRange {
    OutOfRange policy = OutOfRange::Allowed;
    int least = INT_MIN;
    int most = INT_MAX;
    // A highest value that depends on keys read before this one (which the walk repairs first).
    int (*mostOf)(const R&) = nullptr;

    int Most(const R& record) const { return mostOf != nullptr ? mostOf(record) : most; }
};

template <class R>
struct SaveKey {
    std::string_view key;
    SaveKind kind = SaveKind::Number;
    void (*write)(const R&, nlohmann::ordered_json& value) = nullptr;
    // `value` is the key's value in the text, null included.
    void (*read)(const nlohmann::json& value, R&) = nullptr;
    SaveRange<R> range{};
    // The field itself, for the checks of the load: a number, a list of numbers (the range
    // holds for each) or a plain text; null for other shapes.
    int* (*number)(R&) = nullptr;
    std::vector<int>* (*numbers)(R&) = nullptr;
    std::string* (*text)(R&) = nullptr;
};

template <class R>
using SaveKeys = std::span<const SaveKey<R>>;

namespace save {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsPointer : std::false_type {};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsPointer<std::unique_ptr<T>> : std::true_type {};

template <class T>
nlohmann::ordered_json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, host::DateTime>) {
        return DateText::FormatFixed(value);
    } else if constexpr (IsOptional<T>::value || IsPointer<T>::value) {
        return value ? Write(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& entry : value) list.push_back(Write(entry));
        return list;
    } else {
        return nlohmann::ordered_json(value);  // the record's own to_json
    }
}

template <class T>
constexpr bool IsRecord = std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, host::DateTime> &&
                          !IsVector<T>::value && !IsOptional<T>::value && !IsPointer<T>::value;

template <class T>
void Read(const nlohmann::json& in, T& field) {
    if constexpr (std::is_same_v<T, host::DateTime>) {
        if (in.is_null()) return;
        const std::string text = in.get<std::string>();
        const auto time = DateText::Parse(text);
        if (!time) throw std::invalid_argument("date \"" + text + "\" cannot be read");
        field = *time;
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            field.reset();
            return;
        }
        typename T::value_type read{};
        Read(in, read);
        field = std::move(read);
    } else if constexpr (IsPointer<T>::value) {
        if (in.is_null()) {
            field.reset();
            return;
        }
        using Element = typename T::element_type;
        T read;
        if constexpr (std::is_same_v<T, std::shared_ptr<Element>>) read = std::make_shared<Element>();
        else read = std::make_unique<Element>();
        Read(in, *read);
        field = std::move(read);
    } else if constexpr (IsVector<T>::value) {
        if (in.is_null()) return;
        using Element = typename T::value_type;
        T read;
        for (const nlohmann::json& entry : in.get_ref<const nlohmann::json::array_t&>()) {
            if constexpr (IsPointer<Element>::value || IsRecord<Element>) {
                if (entry.is_null()) continue;
            }
            Element element{};
            Read(entry, element);
            read.push_back(std::move(element));
        }
        field = std::move(read);
    } else if constexpr (IsRecord<T>) {
        if (in.is_null()) return;
        in.get_to(field);  // the record's own from_json
    } else {
        if (in.is_null()) return;
        in.get_to(field);
    }
}

template <auto Member>
struct MemberOf;
template <class R, class T, T R::*Member>
struct MemberOf<Member> {
    using Record = R;
    using Type = T;
};

}  // namespace save

// One key of record R: its text, the member it holds, what kind of value it is, and the range
// the load keeps a number in.
template <auto Member>
constexpr SaveKey<typename save::MemberOf<Member>::Record> Key(
    std::string_view key, SaveKind kind, SaveRange<typename save::MemberOf<Member>::Record> range = {}) {
    using R = typename save::MemberOf<Member>::Record;
    using T = typename save::MemberOf<Member>::Type;
    SaveKey<R> entry;
    entry.key = key;
    entry.kind = kind;
    entry.range = range;
    entry.write = [](const R& record, nlohmann::ordered_json& value) { value = save::Write(record.*Member); };
    entry.read = [](const nlohmann::json& value, R& record) { save::Read(value, record.*Member); };
    if constexpr (std::is_same_v<T, int>) entry.number = [](R& record) { return &(record.*Member); };
    if constexpr (std::is_same_v<T, std::vector<int>>) entry.numbers = [](R& record) { return &(record.*Member); };
    if constexpr (std::is_same_v<T, std::string>) entry.text = [](R& record) { return &(record.*Member); };
    return entry;
}

// Writes the keys of `keys` into the object `out`, in the list's order.
template <class R>
void WriteKeys(const R& record, SaveKeys<R> keys, nlohmann::ordered_json& out) {
    if (!out.is_object()) out = nlohmann::ordered_json::object();
    for (const SaveKey<R>& key : keys) key.write(record, out[std::string(key.key)]);
}

template <class R>
nlohmann::ordered_json WriteKeys(const R& record, SaveKeys<R> keys) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    WriteKeys(record, keys, out);
    return out;
}

// Reads every key of `keys` that `in` holds; a value that is not an object holds none.
template <class R>
void ReadKeys(const nlohmann::json& in, R& record, SaveKeys<R> keys) {
    if (!in.is_object()) return;
    for (const SaveKey<R>& key : keys) {
        const auto it = in.find(std::string(key.key));
        if (it != in.end()) key.read(*it, record);
    }
}

}  // namespace quintet
