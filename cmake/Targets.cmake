# One target a folder. Each function takes every source file in and below the calling folder.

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

# add_plain_library(<name> <dependency>...): a static library without Qt.
function(add_plain_library name)
    folder_sources(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# add_exporting_library(<name> EXPORTS <function>... [LINKS <dependency>...])
# A shared library that exports the named C functions and nothing else. Its inner routines are also available as
# the object library <name>_routines, for tests.
function(add_exporting_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXPORTS;LINKS")
    folder_sources(sources)
    add_library(${name}_routines OBJECT ${sources})
    target_compile_options(${name}_routines PRIVATE -fno-semantic-interposition)
    target_link_libraries(${name}_routines PUBLIC ${arg_LINKS})

    list(JOIN arg_EXPORTS "; " exports)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
    file(CONFIGURE OUTPUT ${script} CONTENT "{ global: ${exports}; local: *; };\n")
    add_library(${name} SHARED $<TARGET_OBJECTS:${name}_routines>)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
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
