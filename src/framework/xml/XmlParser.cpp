#include "framework/xml/XmlParser.h"

#include "base/Guard.h"
#include "framework/xml/XercesMemory.h"

#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/AttributeList.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinMemInputStream.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <exception>
#include <new>
#include <stdexcept>

namespace
{

/// Xerces cannot be trusted to recover from a start that runs out of memory, so what that needs, 630 KB, is taken
/// first.
constexpr std::size_t kStartingReserve = 1024 * 1024;
/// Enough for the parser and a short text.
constexpr std::size_t kParsingReserve = 320 * 1024;

/// Xerces's own handler ends the process.
class ThrowingPanicHandler final : public xercesc::PanicHandler
{
public:
    void panic(const PanicReasons reason) override
    {
        // It panics from within the handler of what has failed.
        if (const std::exception_ptr cause = std::current_exception())
            std::rethrow_exception(cause);
        throw std::runtime_error(getPanicReasonString(reason));
    }
};

/// Starting Xerces costs more than most parses, so it stays started until the module is unloaded.
class XercesSession
{
public:
    static void Ensure()
    {
        static const XercesSession session;
        ThrowIfFailed(session.m_start);
    }

private:
    XercesSession()
    {
        m_start = GuardHResult([&] {
            xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, &m_panicHandler,
                                                  &m_memory);
        });
    }

    ~XercesSession()
    {
        if (SUCCEEDED(m_start))
            xercesc::XMLPlatformUtils::Terminate();
    }

    /// Two small objects bypass the reserve. A start that fails at them can be neither repeated nor undone.
    HRESULT m_start = E_FAIL;
    ThrowingPanicHandler m_panicHandler;
    CXercesMemory m_memory{kStartingReserve};
};

class InStream : public xercesc::InputSource
{
public:
    InStream(std::wstring_view text, CXercesMemory& memory) : InputSource(L"parse from string", &memory), m_text(text)
    {
        // A text in memory is UTF-16, whatever it declares and even if it declares nothing.
        setEncoding(xercesc::XMLUni::fgUTF16LEncodingString);
    }

    xercesc::BinInputStream* makeStream() const override
    {
        const auto* bytes = reinterpret_cast<const XMLByte*>(m_text.data());
        return new (getMemoryManager()) xercesc::BinMemInputStream(
            bytes, m_text.size() * sizeof(wchar_t), xercesc::BinMemInputStream::BufOpt_Copy, getMemoryManager());
    }

private:
    std::wstring_view m_text;
};

class ParsedAttributes final : public AttributeList
{
public:
    explicit ParsedAttributes(const xercesc::AttributeList& attributes) : m_attributes(attributes) {}

    const wchar_t* getValue(const wchar_t* name) const override { return m_attributes.getValue(name); }

private:
    const xercesc::AttributeList& m_attributes;
};

/// Hands each event to the state of the innermost open element. Elements that nobody reads have a null state.
class CSAXHandler : public xercesc::HandlerBase
{
public:
    explicit CSAXHandler(ComPtr<ISAXState> bottom) { m_states.push_back(std::move(bottom)); }

    void startElement(const XMLCh* name, xercesc::AttributeList& attributes) override
    {
        m_states.push_back(Top() ? Top()->Child(name) : nullptr);
        if (Top())
            Top()->Start(ParsedAttributes(attributes));
    }

    void characters(const XMLCh* text, XMLSize_t length) override
    {
        if (Top())
            Top()->Characters({text, length});
    }

    void endElement(const XMLCh*) override
    {
        if (Top())
            Top()->End();
        m_states.pop_back();
    }

private:
    ISAXState* Top() const noexcept { return m_states.back().get(); }

    std::vector<ComPtr<ISAXState>> m_states;
};

class CSAXErrHandler : public xercesc::ErrorHandler
{
public:
    bool HasErrors() const noexcept { return m_hasErrors; }

    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException&) override { m_hasErrors = true; }
    void fatalError(const xercesc::SAXParseException&) override { m_hasErrors = true; }
    void resetErrors() override { m_hasErrors = false; }

private:
    bool m_hasErrors = false;
};

bool Parse(std::wstring_view text, CSAXHandler& handler, CXercesMemory& memory)
{
    CSAXErrHandler errors;
    xercesc::SAXParser parser(nullptr, &memory);
    // This scanner has no DTD reader at all, which is safer than switching off one's features one by one.
    parser.useScanner(xercesc::XMLUni::fgWFXMLScanner);
    parser.setDoNamespaces(false);
    parser.setDocumentHandler(&handler);
    parser.setErrorHandler(&errors);
    parser.parse(InStream(text, memory));
    return !errors.HasErrors();
}

} // namespace

HRESULT ParseXmlText(String::Text text, std::wstring_view rootName, ISAXState* rootState)
{
    // What Xerces throws lives in this memory too.
    CXercesMemory memory(kParsingReserve);
    try
    {
        XercesSession::Ensure();
        CSAXHandler handler(MakeObject<ISAXStateRootImpl>(rootName, rootState));
        return Parse(text, handler, memory) ? S_OK : E_FAIL;
    }
    catch (const xercesc::SAXException&)
    {
        return E_FAIL;
    }
    catch (const xercesc::XMLException&)
    {
        return E_FAIL;
    }
    catch (const xercesc::OutOfMemoryException&)
    {
        throw std::bad_alloc();
    }
}

bool ParseXmlBool(String::Text text, bool* value) noexcept
{
    const bool isTrue = text.compare(L"true") == 0;
    if (!isTrue && text.compare(L"false") != 0)
        return false;
    *value = isTrue;
    return true;
}
