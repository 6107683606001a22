/*
 * Holds three texts that belong together: a store, a configuration for browsing it and filters
 * over it. The last two refer to entities and attributes of the first by name, so a renaming in
 * the store has to be repeated in them. Instances may refer to later ones, as Test@1 does to
 * Measurement@1, and may carry attributes that their entity does not declare, with the type
 * written out, as in "rain: int16 = -7". A reference that allows several entities can name the one
 * it means, as "twin = Test@1" does.
 */
#pragma once

// A small store that uses every feature of the file format, with a browse configuration and filters for it.

inline constexpr wchar_t kWorkshopStore[] = LR"(schema "Workshop"
property type "ATF"
property root "Measurement"
format double "%g"
format int32 "DDZ"
entity Named { id: int64  name: string }
entity Test : Named { keywords: string[]  priority: byte hidden  children: ref[] (Measurement) inverse test }
entity Measurement : Named {
    started: time  speed: double  count: int32  table: float[][]  print: blob
    test: ref (Test)  twin: ref (Measurement, Test)  groups: ref[] (ChannelGroup) inverse measurement
}
entity ChannelGroup { id: int32  name: string  measurement: ref (Measurement)  channels: ref[] (Channel) inverse group }
entity Channel : Named { group: ref (ChannelGroup)  serial: uint64  trim: int8 }
entity name_map { entity_name: string  alias_names: string[]  attribute_mapping: ref[] (attribute_map) }
entity attribute_map { attribute_name: string  alias_names: string[] }
Test@1 { name = "Brake \"fade\" \u20ac"  keywords = [brakes, thermal]  priority = 2  children = [@1] }
Measurement@1 { name = Cold  started = "2024-03-04 09:02:13.25"  speed = 1.5  count = 3  print = 00ff10  twin = @2 }
Measurement@2 { name = Hot  test = @1  speed = NoValue  table = [1, 2e-9, inf]  twin = Test@1  rain: int16 = -7 }
ChannelGroup@1 { name = Vehicle  measurement = @1 }
Channel@1 { name = Time  group = @1  __start: double = 0  __increment: double = 0.01  __size: int32 = 8 }
Channel@2 { name = Speed  group = @1  serial = 17  trim = -3  __values: double[] = [100, 95.5] }
name_map@1 { entity_name = Test  alias_names = [Trial]  attribute_mapping = @1 }
attribute_map@1 { attribute_name = keywords  alias_names = [Tags] }
next-id Channel@9
end
)";

// The elements form a path through the store: the root Test leads to children, which are
// Measurements, and from there to groups and twin. Each name must therefore be an attribute of the
// entity that the step before it reaches. The numbers count separately for each kind, so
// browseroot@1 and browseelement@1 are different things.
inline constexpr wchar_t kWorkshopBrowse[] = LR"(schema "InstanceBrowserConfigurationVer_0_2"
browseroot@1 { name = Test  browsetype = Entity  browsechildren = @1  browseicon = 17  browsemetaicon = 14 }
browseelement@1 { name = children  browsetype = RelAttribute  browsechildren = [@2, @3]  browseoptions = LIST_TYPE }
browseelement@2 { name = groups  browsetype = RelAttribute  representedby = id  browseoptions = SHOW_META_INFO }
browseelement@3 { name = twin  browsetype = RelAttribute  browseoverlay = 19 }
browseroot@2 { name = Channel  browsetype = Entity  browseoptions = SHOW_ALL_ATTRIBUTES_RECURSIVE }
globalconfiguration@1 { globalresultconfig = @1  globaltreeconfig = @1  globalattiblistconfig = @1 }
resultconfiguration@1 { resulttype = Measurement  resultoptions = RESULT_SHOW_NAME  listofattributes = test.name }
treeconfiguration@1 { rootname = Workshop  maxdata = 20  insttreeoptions = [SHOW_META_MENU, SHOW_TYPE_MENU] }
attriblistconfiguration@1 {
    listtype = Measurement  attriblistoptions = TAKE_ALL_ATTRIBUTES  attributestolist = [started, test.name]
}
end
)";

// A dotted name crosses references: groups.channels.serial goes from a Measurement to its
// ChannelGroups and on to the serial of their Channels. Literals carry their type, which mostly
// matches the attribute, such as uint64 for serial; id is an integer in the store but is matched
// here against a text pattern.
inline constexpr wchar_t kWorkshopFilters[] = LR"(filters
filter Measurement {
    name like string "*o%d" nocase wildcards "?*%"
    and ( started >= time 2024-03-01 or not test.keywords = string [brakes, wet] )
    or speed within double [1, 2.5] and groups.channels.serial <> uint64 17
}
filter Test { priority < byte 3 or id like string "1*" or children.count outside int32 [0, 2] }
end
)";
