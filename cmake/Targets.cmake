# One target a folder. Each function takes every source file in and below the calling folder.
#
# A target sees only the headers of its own folder and of the folders it uses, so that an include of a folder it must
# not use does not compile. Each folder's headers are staged in the build tree as layers/<target>/<folder>, a link to
# the folder, and the interface target <target>_headers hands on that staged folder together with the headers of the
# folders it uses. A library that offers only some of its headers stages those in layers/<target>_public. A folder
# whose headers alone a target needs (the records exchanged with a library, the text numbers of a resource library)
# it names after HEADERS: that folder is seen but not linked. scripts/check-layers finds what compiles all the same:
# includes written as relative paths, and uses of folders that are not below.

function(add_folders)
    foreach(folder IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# The sources of the calling folder, apart from a program's main.cpp.
function(folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h *.qrc)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# stage_headers(<stage> <path>...): the staged folder layers/<stage> in which each path of the project (a folder or a
# file) is a link to the source. Gives the staged folder in STAGED_HEADERS.
function(stage_headers stage)
    set(root ${PROJECT_BINARY_DIR}/layers/${stage})
    file(REMOVE_RECURSE ${root})
    foreach(path IN LISTS ARGN)
        cmake_path(GET path PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    set(STAGED_HEADERS ${root} PARENT_SCOPE)
endfunction()

# The calling folder's path in the project.
function(calling_folder result)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
    string(REGEX REPLACE "/$" "" folder "${folder}")
    set(${result} ${folder} PARENT_SCOPE)
endfunction()

# header_target(<name> <staged folder> <dependency>...): <name>_headers, the staged folder and the headers of those
# dependencies that are folders of the project.
function(header_target name staged)
    add_library(${name}_headers INTERFACE)
    target_include_directories(${name}_headers INTERFACE ${staged})
    foreach(dependency IN LISTS ARGN)
        if(TARGET ${dependency}_headers)
            target_link_libraries(${name}_headers INTERFACE ${dependency}_headers)
        endif()
    endforeach()
endfunction()

# add_plain_library(<name> <dependency>... [HEADERS <library>...]): a static library without Qt.
function(add_plain_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS")
    calling_folder(folder)
    stage_headers(${name} ${folder})
    header_target(${name} ${STAGED_HEADERS} ${arg_UNPARSED_ARGUMENTS} ${arg_HEADERS})
    folder_sources(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${name}_headers ${arg_UNPARSED_ARGUMENTS})
endfunction()

# add_exporting_library(<name> EXPORTS <function>... [LINKS <dependency>...] [HEADERS <library>...]
#                       [PUBLIC_HEADERS <header>...])
# A shared library that exports the named C functions and nothing else. Its inner routines are also available as
# the object library <name>_routines, for tests, which see all of its headers. With PUBLIC_HEADERS (paths in the
# folder) the folders above see only those; the others are the library's own.
function(add_exporting_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXPORTS;LINKS;HEADERS;PUBLIC_HEADERS")
    calling_folder(folder)
    stage_headers(${name} ${folder})
    header_target(${name}_routines ${STAGED_HEADERS} ${arg_LINKS} ${arg_HEADERS})
    if(arg_PUBLIC_HEADERS)
        list(TRANSFORM arg_PUBLIC_HEADERS PREPEND ${folder}/)
        stage_headers(${name}_public ${arg_PUBLIC_HEADERS})
    endif()
    header_target(${name} ${STAGED_HEADERS} ${arg_LINKS} ${arg_HEADERS})

    folder_sources(sources)
    add_library(${name}_routines OBJECT ${sources})
    target_compile_options(${name}_routines PRIVATE -fno-semantic-interposition)
    target_link_libraries(${name}_routines PUBLIC ${name}_routines_headers ${arg_LINKS})

    list(JOIN arg_EXPORTS "; " exports)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
    file(CONFIGURE OUTPUT ${script} CONTENT "{ global: ${exports}; local: *; };\n")
    add_library(${name} SHARED $<TARGET_OBJECTS:${name}_routines>)
    target_link_libraries(${name} PRIVATE ${arg_LINKS} INTERFACE ${name}_headers)
    target_link_options(${name} PRIVATE LINKER:--version-script=${script})
    # clang leaves the sanitizers' run time to the program, which resolves their calls when it loads the library.
    if(NOT (WITH_SANITIZERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${script})
    install(TARGETS ${name} LIBRARY DESTINATION lib)
endfunction()

# add_resource_library(<name>): a library of texts. It is never unloaded, since the chain keeps pointing into it.
function(add_resource_library name)
    add_exporting_library(${name} EXPORTS InitKVT93DLL LINKS resourcechain)
    target_link_options(${name} PRIVATE LINKER:-z,nodelete)
endfunction()

if(WITH_QT)
    # Window code spends its time inside Qt, so it is compiled for a short build, against one precompiled header.
    set(QT_CODE_OPTIONS -O1 -fpch-preprocess)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/qt_headers.cpp CONTENT "")
    add_library(qt_headers OBJECT ${PROJECT_BINARY_DIR}/qt_headers.cpp)
    target_link_libraries(qt_headers PRIVATE Qt6::Widgets Qt6::PrintSupport)
    target_compile_options(qt_headers PRIVATE ${QT_CODE_OPTIONS})
    target_precompile_headers(qt_headers PRIVATE
        <filesystem> <functional> <map> <memory> <optional> <span> <string> <variant> <vector>
        <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QFormLayout>
        <QGroupBox> <QLabel> <QLineEdit> <QListWidget> <QMainWindow> <QMessageBox> <QPainter> <QPainterPath>
        <QPushButton> <QRadioButton> <QTableWidget> <QTreeWidget>)
endif()

# Makes <target> a target of Qt code.
function(use_qt target)
    target_link_libraries(${target} PUBLIC Qt6::Widgets Qt6::PrintSupport)
    target_compile_options(${target} PRIVATE ${QT_CODE_OPTIONS})
    target_precompile_headers(${target} REUSE_FROM qt_headers)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
    # By itself CMake 3.25 does not run moc on a header that globbing has newly found.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# add_qt_library(<name> <dependency>...): a static library of Qt code.
function(add_qt_library name)
    add_plain_library(${name} ${ARGN})
    use_qt(${name})
endfunction()
