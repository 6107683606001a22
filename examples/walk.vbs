' Prints a store's channel groups and channels, with their properties and first values.
'
'     cscript //nologo walk.vbs [STORE]
'
' Without an argument it opens data\sample.store beside the script.

Option Explicit

Const ValuesShown = 4

Function StorePath()
    Dim script
    script = WScript.ScriptFullName
    If WScript.Arguments.Count > 0 Then
        StorePath = WScript.Arguments(0)
    Else
        StorePath = Left(script, InStrRev(script, "\")) & "data\sample.store"
    End If
End Function

Function AsText(value)
    If IsObject(value) Then
        ' A time stamp, which is finer than a script's dates.
        AsText = CStr(value.VariantDate)
    ElseIf IsNull(value) Or IsEmpty(value) Then
        AsText = "(none)"
    ElseIf IsArray(value) Then
        AsText = "(array)"
    Else
        AsText = CStr(value)
    End If
End Function

' Values are numbered from 1. An implicit channel has none stored.
Function ValueOf(channel, number)
    If channel.IsKindOf("implicit kdx_channel") Then
        ValueOf = channel.StartValue + (number - 1) * channel.Increment
    Else
        ValueOf = AsText(channel.Values(number))
    End If
End Function

Function FirstValues(channel)
    Dim number, text
    For number = 1 To channel.Size
        If number > ValuesShown Then
            text = text & " ..."
            Exit For
        End If
        text = text & " " & ValueOf(channel, number)
    Next
    FirstValues = text
End Function

Sub PrintElement(indent, kind, element)
    Dim item
    WScript.Echo indent & kind & " " & element.Name
    For Each item In element.Properties
        WScript.Echo indent & "  " & item.Name & " = " & AsText(item.Value)
    Next
End Sub

Dim runtime, model, store, root, group, channel

Set runtime = CreateObject("ORV.Runtime.1")
Set model = CreateObject("PORV.DataModel.1")

On Error Resume Next
Set store = model.OpenSimplifiedStore(runtime.OpenStore(StorePath()))
If Not IsObject(store) Then
    WScript.Echo Err.Description
    WScript.Quit 1
End If
On Error GoTo 0

For Each root In store.Children
    PrintElement "", "Root", root
    For Each group In root.ChannelGroups
        PrintElement "  ", "Group", group
        For Each channel In group.Channels
            PrintElement "    ", "Channel", channel
            WScript.Echo "      " & channel.Size & " values:" & FirstValues(channel)
        Next
    Next
Next
WScript.Echo "Done."
