# Compiler settings shared by every target: warnings are errors, sanitizers on request, ccache when present.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Without this sloppiness ccache refuses every compilation that includes a precompiled header,
    # which is all of them here. The precompiled headers hold no __DATE__ or __TIME__.
    set(ccache_launcher ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
                        ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ccache_launcher})
    set(CMAKE_C_COMPILER_LAUNCHER ${ccache_launcher})
endif()

# Unity builds: each target's sources are compiled in batches, one file per batch that includes
# them all, so that the headers are parsed once per batch instead of once per source. It roughly
# halves the compilation of a cold tree; scripts/test turns it on, a developer's tree keeps it off
# so that touching one file recompiles only that file. A clash between two sources of one target
# (a same-named helper in their anonymous namespaces, a macro) shows up only in the unity build:
# docs/architecture.md says how to resolve one.
# Batches of 48 compile the sanitizer tree in about a tenth less CPU than batches of 12.
option(FESTERIA_UNITY_BUILD "Compile each target's sources in batches (unity build)" OFF)
set(FESTERIA_UNITY_BATCH_SIZE 48 CACHE STRING "Sources per batch of a unity build")
# A batch also hides a source that does not include what it uses behind an earlier source's
# includes: the plain build (no batches) is the check that every source compiles on its own.
option(FESTERIA_UNITY_BUILD_TESTS "In a unity build, compile the test programs in batches too" ON)
if(FESTERIA_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${FESTERIA_UNITY_BATCH_SIZE})
endif()

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
    -Wimplicit-fallthrough -Wformat=2
    # GCC 12 reports false positives of these in optimised builds of Qt and libstdc++ headers.
    # -Wmaybe-uninitialized stays on: its one false positive, in the copies and moves of a cell
    # value's variant, is silenced on those members alone (xl/core/Value.h).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow>
    # GCC 12 splits a function's unlikely paths into a ".cold" part and, for a function whose
    # cold part comes out empty, still emits an unwind entry of length zero at the address where
    # the next function's cold part starts. lld keeps both entries in the unwinder's lookup
    # table; where the search lands on the empty one, an exception passing through that cold
    # code finds no frame and the program aborts. Without the split there is no such entry.
    $<$<CXX_COMPILER_ID:GNU>:-fno-reorder-blocks-and-partition>)
if(FESTERIA_UNITY_BUILD)
    # A batch includes its sources, so GCC takes each for a header and reports every test fixture
    # in an anonymous namespace as a type with internal linkage used in a header.
    target_compile_options(project_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()
target_compile_definitions(project_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_KEYWORDS)

# lld links the sanitizer tree's fifty test programs, each near a hundred megabytes, in 60% of
# the CPU time GNU ld takes (docs/benchmarks.md). A compiler or machine without it links with its
# default linker.
option(FESTERIA_USE_LLD "Link with lld where the compiler can" ON)
if(FESTERIA_USE_LLD)
    include(CheckLinkerFlag)
    check_linker_flag(CXX -fuse-ld=lld FESTERIA_HAS_LLD)
    if(FESTERIA_HAS_LLD)
        target_link_options(project_options INTERFACE -fuse-ld=lld)
    endif()
endif()

if(FESTERIA_FUZZ)
    # Every library is built for coverage so that the fuzzer sees into the readers.
    target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

if(FESTERIA_SANITIZE)
    # GCC leaves float-to-integer conversions out of "undefined": a number from a file that does
    # not fit its integer is undefined behaviour too, so it is asked for where the compiler has it.
    include(CheckCXXCompilerFlag)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=float-cast-overflow) # its run-time library too
    check_cxx_compiler_flag(-fsanitize=float-cast-overflow FESTERIA_HAS_FLOAT_CAST_SANITIZER)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    set(festeria_sanitizers address,undefined)
    if(FESTERIA_HAS_FLOAT_CAST_SANITIZER)
        string(APPEND festeria_sanitizers ",float-cast-overflow")
    endif()
    target_compile_options(project_options INTERFACE
        -fsanitize=${festeria_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE -fsanitize=${festeria_sanitizers})
endif()

# The headers nearly every file includes, compiled once per build tree and reused by every
# library (a header per target cost a minute of compilation and 100 MB of disk each). The target
# that compiles it has only what every user has (the project's options and Qt Core), because a
# precompiled header is only valid where the macros it saw are defined the same way.
set(FESTERIA_PRECOMPILED_HEADERS
    <QByteArray> <QHash> <QString> <QStringList> <QStringView>
    <algorithm> <functional> <map> <memory> <optional> <vector>)

# AUTOMOC gives every target a source that includes the target's moc output. Where none of its
# sources, nor the headers named like them, declares a Qt meta-object, that source is empty, and
# loading the precompiled header to compile it cost about 0.7 s of CPU each (87 of them in the
# sanitizer tree): it is compiled without. A target that gains a Q_OBJECT while CMake has not run
# again only compiles its moc output without the header, a little slower.
function(festeria_moc_source_without_pch_if_empty name)
    get_target_property(sources ${name} SOURCES)
    foreach(source IN LISTS sources)
        get_filename_component(path ${source} ABSOLUTE)
        get_filename_component(folder ${path} DIRECTORY)
        get_filename_component(stem ${path} NAME_WLE)
        foreach(file ${path} ${folder}/${stem}.h)
            if(EXISTS ${file})
                file(STRINGS ${file} declared REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
                if(declared)
                    return()
                endif()
            endif()
        endforeach()
    endforeach()
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# A precompiled-header holder: an empty object library whose header others reuse.
function(festeria_precompiled_header name)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Core project_options ${ARGN})
    target_precompile_headers(${name} PRIVATE ${FESTERIA_PRECOMPILED_HEADERS})
    festeria_moc_source_without_pch_if_empty(${name})
endfunction()
festeria_precompiled_header(festeria_pch)

# A static library of this project: its sources, its include root and its dependencies.
function(festeria_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE project_options)
    target_precompile_headers(${name} REUSE_FROM festeria_pch)
    festeria_moc_source_without_pch_if_empty(${name})
endfunction()
