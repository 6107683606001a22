#pragma once

#include <winkit/OleControl.h>

#include <functional>

/// While it lives, a class identifier stands for another maker's control, which notes its calls and answers them as the
/// test says. It knows no member by name.
class StandInClass
{
public:
    /// Gives the result of a call, and may fill in its arguments.
    using Answer = std::function<Variant(DISPID member, const DispatchArguments& arguments)>;

    explicit StandInClass(REFCLSID clsid);
    ~StandInClass();

    /// Has no controls from now on, like a class that is not registered.
    void RefuseCreation() { m_isCreatable = false; }
    /// Without one, every call answers 0.
    void AnswerWith(Answer answer) { m_answer = std::move(answer); }

    int CountCreated() const { return m_created; }
    int CountAlive() const { return static_cast<int>(m_controls.size()); }
    /// The newest control that is alive, to fire its events.
    COleControl& Newest() const { return *m_controls.back(); }
    /// The calls since the last time, as "12(1,0) 41(&)"; "&" is an argument by reference.
    std::wstring TakeCalls() { return std::exchange(m_calls, {}); }

private:
    class Control;
    class Factory;
    class Members;

    DWORD m_registration = 0;
    bool m_isCreatable = true;
    Answer m_answer;
    int m_created = 0;
    std::vector<COleControl*> m_controls;
    std::wstring m_calls;
};
