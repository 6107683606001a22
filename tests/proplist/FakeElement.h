/*
 * Plays a host's element, so that tests can feed a property list with chosen names and values and
 * can make chosen calls fail. The element hands out a collection that looks into the element's
 * public vector at each call, and the collection hands out one object for each property asked for.
 * Tests may therefore change the fields after passing the element on, and the next count or item
 * reflects the change.
 */
#pragma once

#include <porvctl.h>
#include <winkit/CmdTarget.h>

#include <functional>
#include <optional>
#include <vector>

/// An element as a host might supply one. What is not set makes the call that asks for it fail.
class FakeElement final : public DualObject<IORVElement>
{
public:
    struct Property
    {
        const wchar_t* name;
        std::optional<Variant> value;
        const wchar_t* displayName = nullptr;
    };

    explicit FakeElement(std::vector<Property> initial) : properties(std::move(initial)) {}

    std::vector<Property> properties;
    const wchar_t* name = L"Pump";
    // False makes get_Properties return E_FAIL, while the name and the type can still be read.
    bool hasProperties = true;
    ComPtr<IUnknown> instance;
    /// What the host does the next time that it is asked for the number of properties.
    std::function<void()> onCount;

    HRESULT STDMETHODCALLTYPE get_Instance(IUnknown** out) noexcept override
    {
        return ReturnObject(out, [&] { return instance; });
    }
    HRESULT STDMETHODCALLTYPE get_Properties(IProperties** out) noexcept override
    {
        return hasProperties ? ReturnObject(out, [&] { return MakeObject<Properties>(this); }) : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE get_Name(BSTR* out) noexcept override { return Answer(out, name); }
    HRESULT STDMETHODCALLTYPE get_Type(BSTR* out) noexcept override { return Answer(out, L"Device"); }

    HRESULT STDMETHODCALLTYPE get_Path(BSTR*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE IsKindOf(BSTR, long*) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_Name(BSTR) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_TransportDataCollection(ITransportDataCollection**) noexcept override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_Children(IORVElements**) noexcept override { return E_NOTIMPL; }

private:
    static HRESULT Answer(BSTR* out, const wchar_t* text)
    {
        // A null text gives E_FAIL and leaves out untouched, which is how a missing name or
        // display name becomes a failing call.
        return text ? ReturnText(out, [&] { return text; }) : E_FAIL;
    }

    class OneProperty final : public DualObject<IProperty>
    {
    public:
        explicit OneProperty(const Property& property) : m_property(property) {}

        HRESULT STDMETHODCALLTYPE get_Name(BSTR* out) noexcept override { return Answer(out, m_property.name); }
        HRESULT STDMETHODCALLTYPE get_DisplayName(BSTR* out) noexcept override
        {
            return Answer(out, m_property.displayName);
        }
        HRESULT STDMETHODCALLTYPE get_Value(VARIANT* out) noexcept override
        {
            return m_property.value ? ReturnVariant(out, [&] { return *m_property.value; }) : E_FAIL;
        }
        HRESULT STDMETHODCALLTYPE get_Default(long*) noexcept override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE put_Value(VARIANT) noexcept override { return E_NOTIMPL; }

    private:
        // A copy, so an item already handed out keeps its value when the vector is resized. The
        // names are bare pointers and have to outlive it, as literals do.
        Property m_property;
    };

    class Properties final : public DualObject<IProperties>
    {
    public:
        explicit Properties(FakeElement* element) : m_element(element) {}

        HRESULT STDMETHODCALLTYPE Item(VARIANT index, IProperty** out) noexcept override
        {
            // The index counts from 1 and is read as lVal without a look at its type. Index 1
            // gives element 0; index 0 wraps to a huge position, for which at() throws instead of
            // reading outside the vector.
            return ReturnObject(out, [&] { return MakeObject<OneProperty>(m_element->properties.at(index.lVal - 1)); });
        }
        HRESULT STDMETHODCALLTYPE get_Count(long* out) noexcept override
        {
            // The hook is taken out before it runs, so it fires once even if it leads back here.
            // The size is read afterwards and so includes what the hook changed.
            if (const auto action = std::exchange(m_element->onCount, nullptr))
                action();
            return ReturnValue(out, [&] { return m_element->properties.size(); });
        }
        HRESULT STDMETHODCALLTYPE Add(BSTR, VARIANT, IProperty**) noexcept override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE Remove(VARIANT) noexcept override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE RemoveAll() noexcept override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE Exists(BSTR, long*) noexcept override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE get__NewEnum(IUnknown**) noexcept override { return E_NOTIMPL; }

    private:
        // Counted, so the element lives at least as long as a collection that someone still holds.
        ComPtr<FakeElement> m_element;
    };
};

inline ComPtr<FakeElement> MakeElement(std::vector<FakeElement::Property> properties)
{
    return MakeObject<FakeElement>(std::move(properties));
}

/// "b" = 10, "a" = 30 and "C" = 9, whose display names are in the opposite order.
inline ComPtr<FakeElement> MakePump()
{
    return MakeElement({{L"b", Variant(10), L"Y"}, {L"a", Variant(30), L"Z"}, {L"C", Variant(9), L"X"}});
}
