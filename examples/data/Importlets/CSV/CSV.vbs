' Reads a file of comma-separated numbers. Its first line names the channels.
Option Explicit

Const eR64 = 10

Sub ReadStore(FileName, Root)
    Dim file, channels, name, fields, row, column
    Set file = CreateObject("Scripting.FileSystemObject").OpenTextFile(FileName)
    Set channels = Root.ChannelGroups.Add("Data").Channels

    For Each name In Split(file.ReadLine, ",")
        channels.Add Trim(name), eR64
    Next

    row = 0
    Do Until file.AtEndOfStream
        row = row + 1
        fields = Split(file.ReadLine, ",")
        For column = 1 To channels.Count
            channels(column).Values(row) = CDbl(fields(column - 1))
        Next
    Loop
    file.Close
End Sub
