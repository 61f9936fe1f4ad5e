// The one way a failure travels through the program: an error number (from the system, or one of
// the codes of sys_error.h) or a text of the program's own, worded once, at the edge, by Text().
// A `Result<T>` is a value or the failure that kept it from being made.
#pragma once

#include <QString>
#include <utility>
#include <variant>

#include "platform/sys_error.h"

namespace platform {

class Failure {
  public:
    /// No failure.
    Failure() = default;
    /// The failure of error number `err` (0: none).
    static Failure OfErrno(int err) {
        Failure failure;
        failure.errno_ = err;
        return failure;
    }
    /// A failure the program words itself ("invalid name"); an empty text is no failure.
    static Failure OfText(QString text) {
        Failure failure;
        failure.text_ = std::move(text);
        return failure;
    }

    /// True when something failed.
    explicit operator bool() const { return errno_ != 0 || !text_.isEmpty(); }
    /// The error number, or 0 for a failure worded by the program (or none).
    int error() const { return errno_; }
    /// The failure in words, as Errors lines and messages show it ("file exists"); empty for none.
    QString Text() const { return errno_ != 0 ? ErrorText(errno_) : text_; }

    friend bool operator==(const Failure& a, const Failure& b) {
        return a.errno_ == b.errno_ && a.text_ == b.text_;
    }

  private:
    int errno_ = 0;
    QString text_;
};

/// A value, or the failure that kept it from being made. A front end that tells a failure in a
/// way of its own (the command line's usage errors) gives the failure type `E`.
template <typename T, typename E = Failure>
class Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(E failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    /// The value; only when ok().
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    /// The value, or `fallback` when it could not be made.
    T value_or(T fallback) const { return ok() ? value() : std::move(fallback); }
    /// The failure; no failure when ok().
    E failure() const { return ok() ? E() : std::get<1>(state_); }

  private:
    std::variant<T, E> state_;
};

}  // namespace platform
